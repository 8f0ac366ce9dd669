// The soak's random play timed: the events of Soak.RandomPlayKeepsEveryInvariant (same seed,
// same player, every invariant checked after each event), on a canvas that draws nothing. The
// soak test plays a fixed number of events whatever they cost; a game that got slower shows
// here, as the time an event takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "bench_play.h"
#include "support/random_player.h"

namespace tessarix {
namespace {

using Clock = std::chrono::steady_clock;

// Events 1..range(0) of the soak's seed. Reports the mean and the worst event.
void BM_SoakEvents(benchmark::State& state) {
  const int64_t events = state.range(0);
  for (auto _ : state) {
    std::mt19937 rng(20261210);
    testing::RandomPlayer player([&rng](uint32_t n) { return rng() % n; });
    double played = 0, worst = 0;
    for (int64_t e = 0; e < events; ++e) {
      const Clock::time_point start = Clock::now();
      player.step();
      const std::string broken = player.check();
      const double took = std::chrono::duration<double>(Clock::now() - start).count();
      played += took;
      if (took > worst) worst = took;
      if (!broken.empty()) {
        state.SkipWithError(("event " + std::to_string(e) + ": " + broken).c_str());
        break;
      }
    }
    state.counters["event_us"] = played / static_cast<double>(events) * 1e6;
    state.counters["worst_event_us"] = worst * 1e6;
    state.SetIterationTime(played);
  }
}
BENCHMARK(BM_SoakEvents)
    ->ArgName("events")
    ->Arg(20000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessarix

int main(int argc, char** argv) {
  // As the soak does: the game directory on a memory file system where there is one, so that
  // the figure is the game's and not the disk's.
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
    ::setenv("TMPDIR", "/dev/shm", 1);
  return tessarix::runInGameDirectory(argc, argv);
}
