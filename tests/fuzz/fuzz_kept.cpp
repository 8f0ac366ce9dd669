// The kept game's decoding on any bytes. Beyond "no crash": bytes of today's version that it
// takes encode back to exactly themselves; what the game would write of any game it takes
// (its history within the kept limits, the oldest steps dropped) is read back as that game, so
// that the writer's limits and the reader's agree; and the history walks back to its start and
// forth to its end over the position without leaving the ranges of the field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/kept_game.h"

using namespace tessarix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const std::optional<KeptGame> game = decodeKeptGame(bytes, why);
  if (!game) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  const bool today = size > 16 && data[15] == (keptGameVersion & 0xFF) && data[16] == 0;
  if (today && encodeKeptGame(*game) != bytes) __builtin_trap();

  GameState s;
  game->position.writeTo(s);
  PositionHistory history;
  history.setLimits(keptHistoryLimits);
  history.restore(game->steps, game->doneSteps, s);
  KeptGame written = *game;
  written.steps = history.steps();
  written.doneSteps = history.doneCount();
  std::string whyNot;
  const std::optional<KeptGame> back = decodeKeptGame(encodeKeptGame(written), whyNot);
  if (!back || !(*back == written)) __builtin_trap();

  while (history.undo(s)) {
  }
  while (history.redo(s)) {
  }
  for (int i = 0; i < 1000; ++i)
    if (s.board[i] > 9 || s.givens[i] > 9 || s.solution[i] > 9) __builtin_trap();
  for (uint8_t m : s.marks)
    if (m > 1) __builtin_trap();
  return 0;
}
