// The history as a list of steps of changed bytes and a mark between the done and the undone.
#include "logic/position_history.h"

#include <algorithm>

namespace tessarix {

namespace {

using Part = PositionHistory::Part;

// Marks, and any value outside the enum, fall out of the switch to the mark array; the index is
// not checked against the chosen array's size.
uint8_t& byteOf(Position& p, Part part, size_t index) {
  switch (part) {
    case Part::Board: return p.board[index];
    case Part::Givens: return p.givens[index];
    case Part::Solution: return p.solution[index];
    case Part::Marks: break;
  }
  return p.marks[index];
}

// Equal arrays leave at once. Otherwise each differing byte becomes one Change, its index narrowed
// to uint16_t.
template <size_t N>
void compare(const std::array<uint8_t, N>& before, const std::array<uint8_t, N>& after, Part part,
             std::vector<PositionHistory::Change>& out) {
  if (before == after) return;
  for (size_t k = 0; k < N; ++k)
    if (before[k] != after[k]) out.push_back({static_cast<uint16_t>(k), part, before[k], after[k]});
}

// The runs of marks that differ between before and after.
void compareMarks(const MarkArray& before, const MarkArray& after,
                  std::vector<PositionHistory::MarkRun>& out) {
  if (before == after) return;
  for (size_t k = 0; k < before.size();) {
    if (before[k] == after[k]) {
      ++k;
      continue;
    }
    // A run spans consecutive differing marks. Marks that differ at 5, 6 and 7 but not at 8 give
    // the run {5, 3}.
    const size_t start = k;
    while (k < before.size() && before[k] != after[k]) ++k;
    out.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(k - start)});
  }
}

// The cell a byte belongs to: a mark's index is its cell's plus 1000 per digit.
int cellOfChange(const PositionHistory::Change& c) { return c.index % 1000; }

// start + count is summed in size_t, so two uint16_t values cannot wrap. fits uses this on steps
// that did not come from record.
bool runFits(const PositionHistory::MarkRun& run) {
  return size_t{run.start} + run.count <= MarkArray{}.size();
}

// Any nonzero mark becomes 0. A mark above 1 would therefore not come back when turned twice,
// which is why fits refuses one.
void turn(uint8_t& mark) { mark = mark != 0 ? 0 : 1; }

}  // namespace

Position Position::of(const GameState& s) {
  return {s.board, s.givens, s.solution, s.marks, s.notSolvable};
}

void Position::writeTo(GameState& s) const {
  s.board = board;
  s.givens = givens;
  s.solution = solution;
  s.marks = marks;
  s.notSolvable = notSolvable;
}

void PositionHistory::restart(const GameState& s) {
  clear();
  seen_ = Position::of(s);
}

// The comparison is with seen_, not the previous state, so every change since the last record,
// rebase, undo or redo lands in this one step.
bool PositionHistory::record(const GameState& s) {
  Step step;
  compare(seen_.board, s.board, Part::Board, step.changes);
  compare(seen_.givens, s.givens, Part::Givens, step.changes);
  compare(seen_.solution, s.solution, Part::Solution, step.changes);
  compareMarks(seen_.marks, s.marks, step.markRuns);
  step.notSolvableBefore = seen_.notSolvable;
  step.notSolvableAfter = s.notSolvable;
  if (step.changes.empty() && step.markRuns.empty() &&
      step.notSolvableBefore == step.notSolvableAfter)
    return false;
  rebase(s);
  // A new step drops the undone steps ahead of it; redo cannot reach them afterwards.
  while (steps_.size() > done_) {
    items_ -= itemsOf(steps_.back());
    steps_.pop_back();
  }
  // bytesKept counts capacity, so spare room left by the push_backs is given back.
  step.changes.shrink_to_fit();
  step.markRuns.shrink_to_fit();
  items_ += itemsOf(step);
  steps_.push_back(std::move(step));
  ++done_;
  keepWithinLimits();
  return true;
}

void PositionHistory::setLimits(Limits limits) {
  limits_ = limits;
  keepWithinLimits();
}

void PositionHistory::keepWithinLimits() {
  const auto over = [this] { return steps_.size() > limits_.steps || items_ > limits_.items; };
  if (!over()) return;
  ++revision_;
  // Undone steps go first, newest first. The loop stops once only done steps are left.
  while (over() && steps_.size() > done_) {
    items_ -= itemsOf(steps_.back());
    steps_.pop_back();
  }
  if (!over()) return;
  // The oldest steps, down to seven eighths of the limits, so that a game at its limits does
  // not move the whole history for every step it takes.
  const size_t stepGoal = limits_.steps - limits_.steps / 8;
  // For example, with a limit of 800 steps the goal is 800 - 100 = 700. A history of 801 done
  // steps then loses its oldest 101 at once rather than one per step.
  const size_t itemGoal = limits_.items - limits_.items / 8;
  size_t drop = 0;
  while (drop < steps_.size() && (steps_.size() - drop > stepGoal || items_ > itemGoal))
    items_ -= itemsOf(steps_[drop++]);
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(drop));
  done_ -= std::min(drop, done_);
}

void PositionHistory::rebase(const GameState& s) {
  seen_ = Position::of(s);
  ++revision_;
}

std::vector<int> PositionHistory::apply(const Step& step, bool forward, GameState& s) {
  // The bytes of the step are written over the position as last seen, which the state
  // equals between two events.
  Position p = Position::of(s);
  std::vector<int> cells;
  cells.reserve(step.changes.size());
  for (const Change& c : step.changes) {
    byteOf(p, c.part, c.index) = forward ? c.after : c.before;
    cells.push_back(cellOfChange(c));
  }
  // Turned over either way; a run is a step's own, and fits the mark array.
  for (const MarkRun& run : step.markRuns)
    for (size_t k = run.start; k < size_t{run.start} + run.count && k < p.marks.size(); ++k) {
      turn(p.marks[k]);
      cells.push_back(static_cast<int>(k % 1000));
    }
  p.notSolvable = forward ? step.notSolvableAfter : step.notSolvableBefore;
  p.writeTo(s);
  // seen_ follows the written position, so the next record does not take the undo or redo itself
  // as a new step.
  seen_ = p;
  ++revision_;
  // A cell whose entry and marks both changed appears more than once.
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

std::optional<std::vector<int>> PositionHistory::undo(GameState& s) {
  // Undo takes the last done step, steps_[done_ - 1]. Redo takes steps_[done_] and then counts it
  // as done.
  if (done_ == 0) return std::nullopt;
  return apply(steps_[--done_], false, s);
}

std::optional<std::vector<int>> PositionHistory::redo(GameState& s) {
  if (done_ == steps_.size()) return std::nullopt;
  return apply(steps_[done_++], true, s);
}

void PositionHistory::restore(std::vector<Step> steps, size_t done, const GameState& s) {
  steps_ = std::move(steps);
  // A done count past the end means all steps are done. The items are recounted from the steps,
  // and the limits may then drop some.
  done_ = std::min(done, steps_.size());
  items_ = 0;
  for (const Step& step : steps_) items_ += itemsOf(step);
  seen_ = Position::of(s);
  ++revision_;
  keepWithinLimits();
}

void PositionHistory::clear() {
  steps_.clear();
  done_ = 0;
  items_ = 0;
  ++revision_;
}

bool PositionHistory::fits(const Position& now, const std::vector<Step>& steps, size_t done) {
  if (done > steps.size()) return false;
  Position p = now;
  const auto walk = [&p](const Step& step, bool forward) {
    // The flag must also match, so a step's notSolvable before or after has to agree with the
    // walk.
    if (p.notSolvable != (forward ? step.notSolvableBefore : step.notSolvableAfter)) return false;
    for (const Change& c : step.changes) {
      uint8_t& byte = byteOf(p, c.part, c.index);
      if (byte != (forward ? c.before : c.after)) return false;
      byte = forward ? c.after : c.before;
    }
    for (const MarkRun& run : step.markRuns) {
      if (!runFits(run)) return false;
      for (size_t k = run.start; k < size_t{run.start} + run.count; ++k) {
        if (p.marks[k] > 1) return false;
        turn(p.marks[k]);
      }
    }
    p.notSolvable = forward ? step.notSolvableAfter : step.notSolvableBefore;
    return true;
  };
  // Walking back from the newest done step leads p to the position the history began at. The
  // forward walk then checks every step, undone ones too, from there.
  for (size_t k = done; k-- > 0;)
    if (!walk(steps[k], false)) return false;
  for (const Step& step : steps)
    if (!walk(step, true)) return false;
  return true;
}

// The positions themselves and seen_ are not counted, only the step vectors' capacities.
size_t PositionHistory::bytesKept() const {
  size_t bytes = steps_.capacity() * sizeof(Step);
  for (const Step& step : steps_)
    bytes += step.changes.capacity() * sizeof(Change) + step.markRuns.capacity() * sizeof(MarkRun);
  return bytes;
}

}  // namespace tessarix
