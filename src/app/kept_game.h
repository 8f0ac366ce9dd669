// The game in progress as bytes, to be kept in the game directory between runs: the position,
// the options it is played with, the mode, the wrong-entry count, whether it is still timed and
// the time played, and the undo history, under a CRC-32 of the whole. Decoding takes any
// bytes: what is not a kept game of this version or the one before, whole, in range, with its
// sum right and a solution that follows from its clues, is refused with the reason, never half
// read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/game_state.h"
#include "logic/position_history.h"

namespace tessarix {

struct KeptGame {
  enum class Mode : uint8_t { Idle, Playing, OwnBoard };

  Position position;
  Mode mode = Mode::Idle;
  Options options;
  int wrongCount = 0;
  bool timed = false;        // the clock still runs for the hall of fame
  bool paused = false;       // the play loop was paused (the field covered)
  int64_t playedTenths = 0;  // the time played so far
  std::vector<PositionHistory::Step> steps;
  size_t doneSteps = 0;

  friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The version the encoding writes. Version 1 (no sum; every changed mark a change of its own)
// is still read; any other is refused.
inline constexpr uint16_t keptGameVersion = 2;

// The most a kept history holds, the same for the writer and the reader: the game keeps its
// history within them, dropping its oldest steps, and the reader refuses more. A step takes
// 5 bytes and 4 per item, so a history at its limits is some 260 KB, written after every move
// well within a millisecond; a game of 3,000 moves holds some 2,000 steps and 3,000 items.
inline constexpr PositionHistory::Limits keptHistoryLimits{20'000, 40'000};

std::string encodeKeptGame(const KeptGame& game);
// The same, with the history's steps given apart from the game (whose own steps are not
// written), so that the history need not be copied to be kept.
std::string encodeKeptGame(const KeptGame& game, const std::vector<PositionHistory::Step>& steps,
                           size_t doneSteps);

// The kept game, or nothing with `why` saying what is wrong with the bytes.
std::optional<KeptGame> decodeKeptGame(std::string_view bytes, std::string& why);

}  // namespace tessarix
