// The game in progress kept on disk: 3,000 seeded moves through the Game (on a canvas that draws
// nothing, so the figure is the game's own), without and with the game kept after each move;
// one move kept after a history of 10 moves, 3,000 moves and 1,000 F and C presses; and one
// write of a kept game whose history holds 300 and 3,000 moves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/game.h"
#include "app/kept_game_file.h"
#include "bench_play.h"
#include "support/scripted_platform.h"
#include "support/text_menu_builder.h"

namespace tessarix {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int movesPlayed = 3000;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Moves 1..movesPlayed; keep: the game is kept after each. Reports the mean and the worst move
// and the kept file's size at the end.
void BM_MovesKept(benchmark::State& state) {
  const bool keep = state.range(0) != 0;
  for (auto _ : state) {
    std::filesystem::remove(keptGameFile);
    NullCanvas canvas;
    testing::ScriptedPlatform platform;
    testing::TextMenuBuilder menu;
    Game game(canvas, platform);
    game.startUp(menu);
    if (keep) game.resumeKeptGame();
    game.menuEvent(8);
    Mover mover(game, 20261211);
    double played = 0, worst = 0;
    for (int n = 1; n <= movesPlayed; ++n) {
      const Clock::time_point start = Clock::now();
      mover.move();
      const double took = secondsSince(start);
      played += took;
      if (took > worst) worst = took;
    }
    state.counters["move_us"] = played / movesPlayed * 1e6;
    state.counters["worst_move_us"] = worst * 1e6;
    state.counters["steps"] = static_cast<double>(game.history().stepCount());
    std::error_code ec;
    const auto size = std::filesystem::file_size(keptGameFile, ec);
    state.counters["kept_KiB"] = ec ? 0.0 : static_cast<double>(size) / 1024.0;
    state.SetIterationTime(played);
  }
}
BENCHMARK(BM_MovesKept)
    ->ArgName("keep")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the history holds before the moves measured: 10 moves, 3,000 moves, 1,000 presses of F
// and C in turn (each of which changes every mark of the field), or as many moves as the kept
// history holds steps, a restart (N) after every 40 of them, so that its oldest steps are
// being dropped.
enum class Before { TenMoves, ThreeThousandMoves, ThousandMarkPresses, AtTheLimits };

// One move and its keeping, the whole event on the GUI thread (on a canvas that draws
// nothing), after a history as `Before` says: a mark toggled in the marks keypad of an empty
// cell, which changes the position every time, so that every move writes the kept game.
void BM_MoveKeptAfter(benchmark::State& state) {
  const auto before = static_cast<Before>(state.range(0));
  std::filesystem::remove(keptGameFile);
  NullCanvas canvas;
  testing::ScriptedPlatform platform;
  testing::TextMenuBuilder menu;
  Game game(canvas, platform);
  game.startUp(menu);
  game.resumeKeptGame();
  game.menuEvent(8);
  Mover mover(game, 20261213);
  const auto press = [&game](int key) {
    game.input().keyPressed(key);
    game.input().keyReleased(key);
  };
  switch (before) {
    case Before::TenMoves:
      for (int n = 0; n < 10; ++n) mover.move();
      break;
    case Before::ThreeThousandMoves:
      for (int n = 0; n < 3000; ++n) mover.move();
      break;
    case Before::ThousandMarkPresses:
      for (int n = 0; n < 1000; ++n) press(n % 2 == 0 ? 'F' : 'C');
      break;
    case Before::AtTheLimits:
      for (size_t n = 1; n <= keptHistoryLimits.steps; ++n) {
        mover.move();
        if (n % 40 == 0) press('N');
      }
      break;
  }
  if (game.mode() != Game::Mode::Playing) game.menuEvent(8);
  // An empty cell, and the middle of its marks keypad's button d.
  int cell = 0;
  for (int i = 1; i < 1000 && cell == 0; ++i)
    if (cellGrid(i) && cellCol(i) && cellRow(i) && game.state().givens[i] == 0 &&
        game.state().board[i] == 0 && leadingCopy(i) == i)
      cell = i;
  const int x = anchorX[cellGrid(cell)] + (cellCol(cell) - 1) * cellWidth + cellWidth / 2;
  const int y = anchorY[cellGrid(cell)] + (cellRow(cell) - 1) * cellHeight + cellHeight / 2;
  const size_t stepsBefore = game.history().stepCount();
  int digit = 0;
  for (auto _ : state) {
    InputRouter& in = game.input();
    in.pointerMoved(x, y);
    in.buttonPressed(MouseButton::Right, x, y);
    in.buttonReleased(MouseButton::Right, x, y);
    const int c = '1' + digit;
    digit = (digit + 1) % 9;
    in.keyPressed(c);
    in.characterTyped(c);
    in.keyReleased(c);
  }
  state.counters["steps_before"] = static_cast<double>(stepsBefore);
  state.counters["items"] = static_cast<double>(game.history().itemCount());
  std::error_code ec;
  const auto size = std::filesystem::file_size(keptGameFile, ec);
  state.counters["kept_KiB"] = ec ? 0.0 : static_cast<double>(size) / 1024.0;
}
BENCHMARK(BM_MoveKeptAfter)
    ->ArgName("before")
    ->Arg(static_cast<int>(Before::TenMoves))
    ->Arg(static_cast<int>(Before::ThreeThousandMoves))
    ->Arg(static_cast<int>(Before::ThousandMarkPresses))
    ->Arg(static_cast<int>(Before::AtTheLimits))
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// One kept game of a game after `moves` moves, encoded and written over the old file.
void BM_KeptGameWrite(benchmark::State& state) {
  NullCanvas canvas;
  testing::ScriptedPlatform platform;
  testing::TextMenuBuilder menu;
  Game game(canvas, platform);
  game.startUp(menu);
  game.menuEvent(8);
  Mover mover(game, 7);
  for (int n = 0; n < state.range(0); ++n) mover.move();
  KeptGame kept;
  kept.position = Position::of(game.state());
  kept.mode = KeptGame::Mode::Playing;
  kept.steps = game.history().steps();
  kept.doneSteps = game.history().doneCount();
  const KeptGameFile file;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string encoded = encodeKeptGame(kept);
    bytes = encoded.size();
    if (!file.write(encoded)) state.SkipWithError("the kept game could not be written");
  }
  state.counters["steps"] = static_cast<double>(kept.steps.size());
  state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_KeptGameWrite)->ArgName("moves")->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessarix

int main(int argc, char** argv) { return tessarix::runInGameDirectory(argc, argv); }
