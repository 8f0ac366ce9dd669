// The screen while a game is played: 3,000 seeded moves (keypad entries, cleared entries, pencil
// marks, cursor steps) through the Game on the screen canvas, at scale 1 and at scale 2. Each
// row reports the time per move, the bytes the canvas keeps after 300 and after 3,000 moves,
// and the time the canvas then takes to show the screen at a new scale (1.25 times the row's),
// then back at the row's scale and again at the new one. As the window does, the canvas is told
// the largest scale its screen allows (here the new scale), and has that memory made ready; the
// rows named ready:0 tell it nothing, and their first change meets fresh memory.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "app/game.h"
#include "app/keys.h"
#include "bench_play.h"
#include "logic/geometry.h"
#include "puzzles/puzzle_file.h"
#include "qt/screen_canvas.h"
#include "support/scripted_platform.h"
#include "support/text_menu_builder.h"

namespace tessarix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int movesPlayed = 3000;
constexpr int movesEarly = 300;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A new game on the screen canvas, as the window starts one (the platform scripted).
struct GameOnScreen {
  explicit GameOnScreen(ScreenCanvas& canvas) : game(canvas, platform) {
    canvas.setPictureSource([this] { game.drawPicture(); });
    game.startUp(menu);
    game.menuEvent(8);
  }
  testing::ScriptedPlatform platform;
  testing::TextMenuBuilder menu;
  Game game;
};

void BM_MovesOnScreen(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  const bool ready = state.range(1) != 0;
  for (auto _ : state) {
    ScreenCanvas canvas;
    if (ready) canvas.setLargestScale(scale * 1.25);
    canvas.setScale(scale);
    GameOnScreen on(canvas);
    Mover mover(on.game, 20261211);
    double played = 0;
    for (int n = 1; n <= movesPlayed; ++n) {
      const Clock::time_point start = Clock::now();
      mover.move();
      played += secondsSince(start);
      if (n == movesEarly) state.counters["kept_300_KiB"] = canvas.bytesKept() / 1024.0;
    }
    state.counters["kept_3000_KiB"] = canvas.bytesKept() / 1024.0;
    state.counters["move_us"] = played / movesPlayed * 1e6;
    // The first change grows into memory the images never had (made ready, or fresh); back and
    // up again, the memory is the images' own and the time is the drawing's.
    const auto timedRescale = [&canvas](double to) {
      const Clock::time_point start = Clock::now();
      canvas.setScale(to);
      return secondsSince(start) * 1e3;
    };
    state.counters["rescale_ms"] = timedRescale(scale * 1.25);
    state.counters["rescale_back_ms"] = timedRescale(scale);
    state.counters["rescale_again_ms"] = timedRescale(scale * 1.25);
    state.SetIterationTime(played);
  }
}
BENCHMARK(BM_MovesOnScreen)
    ->ArgNames({"scale", "ready"})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One arrow key (pressed and released) in a game on the screen canvas: the game's own share of
// what a key costs the window (the cursor's frame moved, the boxes it left and entered painted
// again); the window's paint event comes on top (bench/cpu_per_key.py measures the whole).
void BM_CursorKeyOnScreen(benchmark::State& state) {
  ScreenCanvas canvas;
  canvas.setScale(static_cast<double>(state.range(0)));
  GameOnScreen on(canvas);
  Game& game = on.game;
  static constexpr int stream[] = {keys::right, keys::down, keys::left, keys::up};
  size_t n = 0;
  for (auto _ : state) {
    const int key = stream[n++ % 4];
    game.input().keyPressed(key);
    game.input().keyReleased(key);
  }
  state.SetItemsProcessed(static_cast<int64_t>(n));
}
BENCHMARK(BM_CursorKeyOnScreen)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessarix

int main(int argc, char** argv) {
  // The benchmark shows no window: without a platform named, it draws offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return tessarix::runInGameDirectory(argc, argv);
}
