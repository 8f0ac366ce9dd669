// The undo history of a game. A step is what one handled event changed in the position: the
// clues, the entries and the solution of any number of cells, kept as the bytes that changed,
// each before and after, and the pencil marks that changed, kept as runs of marks that were
// turned over (an entry costs a few bytes, F or C on the whole field one run, a restart of a
// full field a few kilobytes). The history compares the position with the one it saw last, so
// a step is taken in one place, whatever made the change. Undo writes a step's old bytes back
// and turns its marks back, redo the other way; a new step drops the undone ones ahead. A
// history kept within limits drops its oldest steps when it grows over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/game_state.h"

namespace tessarix {

// The part of the state a step can change.
struct Position {
  CellArray board{}, givens{}, solution{};
  MarkArray marks{};
  bool notSolvable = false;

  static Position of(const GameState& s);
  void writeTo(GameState& s) const;
  friend bool operator==(const Position&, const Position&) = default;
};

class PositionHistory {
 public:
  // One changed byte of the position: which array, where, before and after.
  enum class Part : uint8_t { Board, Givens, Solution, Marks };
  struct Change {
    uint16_t index;
    Part part;
    uint8_t before, after;
    friend bool operator==(const Change&, const Change&) = default;
  };
  // Marks start .. start + count - 1 (indices of the mark array), each turned over: a mark is
  // 0 or 1, so what it was before and after is one fact.
  struct MarkRun {
    uint16_t start;
    uint16_t count;
    friend bool operator==(const MarkRun&, const MarkRun&) = default;
  };
  struct Step {
    std::vector<Change> changes;  // of the board, the clues and the solution
    std::vector<MarkRun> markRuns;
    bool notSolvableBefore = false, notSolvableAfter = false;
    friend bool operator==(const Step&, const Step&) = default;
  };
  // How much a history may hold: steps, and items (the changes and mark runs of all its steps
  // together; a kept step takes a few bytes per item).
  struct Limits {
    size_t steps = SIZE_MAX;
    size_t items = SIZE_MAX;
  };
  static size_t itemsOf(const Step& step) { return step.changes.size() + step.markRuns.size(); }

  // From now on the history keeps within limits, its oldest steps dropped to make room.
  void setLimits(Limits limits);
  const Limits& limits() const { return limits_; }
  // The items the steps hold (itemsOf, summed).
  size_t itemCount() const { return items_; }

  // A new history that begins at the position as it stands.
  void restart(const GameState& s);
  // What changed since the position last seen becomes a step; true when something had.
  bool record(const GameState& s);
  // The position as it stands becomes the one last seen, without a step.
  void rebase(const GameState& s);
  // A step back or forth, written into s: the cell indices it changed (marks by their cell),
  // ascending; nothing when there is no step to take.
  std::optional<std::vector<int>> undo(GameState& s);
  std::optional<std::vector<int>> redo(GameState& s);
  // No steps (between games).
  void clear();

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  size_t stepCount() const { return steps_.size(); }
  // The bytes the steps hold.
  size_t bytesKept() const;

  // The steps and how many of them are done, to be kept on disk; and a history put back from
  // them, beginning its next step at the position as it stands.
  const std::vector<Step>& steps() const { return steps_; }
  size_t doneCount() const { return done_; }
  // The position as last seen (between two events, the state's own).
  const Position& seen() const { return seen_; }
  void restore(std::vector<Step> steps, size_t done, const GameState& s);
  // Whether steps, done up to `done`, lead to the position `now`: walking back through the
  // done steps and forth through all of them, every byte a step changes holds what the step
  // says it held, and every mark it turns lies in the mark array. Steps that do not fit would
  // write nonsense on undo.
  static bool fits(const Position& now, const std::vector<Step>& steps, size_t done);

  // Counts every change of the history or of the position it last saw: a keeper of the game
  // compares it to know whether there is anything new to keep.
  uint64_t revision() const { return revision_; }

 private:
  std::vector<int> apply(const Step& step, bool forward, GameState& s);
  // Back within the limits: undone steps go first, from the newest, then the oldest done ones.
  void keepWithinLimits();

  Position seen_;
  std::vector<Step> steps_;
  size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
  size_t items_ = 0;
  Limits limits_;
  uint64_t revision_ = 0;
};

}  // namespace tessarix
