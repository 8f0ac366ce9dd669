// The kept game's bytes: a header, the fields in a fixed order (numbers little-endian), the
// cells of the position as bytes and its marks as bits, the steps of the history, and the
// CRC-32 of all that. Version 1 held the marks as bytes, every changed mark as a change of its
// own and no sum; it is read into the steps of today.
#include "app/kept_game.h"

#include <array>
#include <cstring>

#include "app/crc32.h"
#include "logic/solver.h"
#include "logic/units.h"

namespace tessarix {

namespace {

using Step = PositionHistory::Step;
using Change = PositionHistory::Change;
using MarkRun = PositionHistory::MarkRun;
using Part = PositionHistory::Part;

// Every kept game begins with these bytes; decode compares exactly this many leading bytes with
// them before it reads anything else.
constexpr std::string_view magic = "TESSARIX-SPIEL\n";
// Bounds that no real game reaches, so that damaged counts cannot make the reader allocate
// without end.
constexpr uint32_t maxWrongCount = 1'000'000;
// In tenths of a second: 10 × 3600 × 24 × 365 × 10 = 3,153,600,000.
constexpr int64_t maxPlayedTenths = int64_t{10} * 3600 * 24 * 365 * 10;  // ten years
// A step changes at most every cell of the board, the clues and the solution, and turns over
// marks in at most one run for every other mark.
constexpr uint32_t maxChangesPerStep = 3 * CellArray{}.size();
constexpr uint32_t maxRunsPerStep = MarkArray{}.size() / 2;
// Version 1's bounds.
constexpr uint32_t maxStepsV1 = 1'000'000;
constexpr uint32_t maxChangesPerStepV1 = 13'000;
// One bit per mark: mark k is bit k % 8 of byte k / 8.
constexpr size_t markBytes = MarkArray{}.size() / 8;
// The CRC-32 trails the whole encoding as a little-endian uint32; version 1 has none.
constexpr size_t sumBytes = 4;

// Each flag is one bit of the 16-bit flags field; decode refuses a field with any bit outside
// allFlags set.
enum Flag : uint16_t {
  flagDigits = 1,
  flagCandidates = 2,
  flagSymmetry = 4,
  flagTimed = 8,
  flagNotSolvable = 16,
  flagTrackMarks = 32,
  flagPaused = 64,
  flagFreshPuzzles = 128,
  allFlags = 255,
};

// Appends to one string; take() must come last, because it appends the CRC-32 of everything
// written before it and hands the string over.
class Writer {
 public:
  explicit Writer(size_t expected) { out_.reserve(expected); }
  void bytes(const void* p, size_t n) { out_.append(static_cast<const char*>(p), n); }
  // Byte k holds bits 8k to 8k+7, so uint16_t 0x0102 is written 02 01; a negative int64_t goes out
  // as its two's-complement bits.
  template <class T> void number(T v) {
    char b[sizeof(T)];
    for (size_t k = 0; k < sizeof(T); ++k)
      b[k] = static_cast<char>(static_cast<uint64_t>(v) >> (8 * k) & 0xFF);
    out_.append(b, sizeof(T));
  }
  std::string take() {
    number<uint32_t>(crc32(out_));
    return std::move(out_);
  }

 private:
  std::string out_;
};

// Each read either takes all the bytes it asks for or fails without moving pos_, so pos_ never
// passes the end and in_.size() - pos_ cannot wrap.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool bytes(void* p, size_t n) {
    if (in_.size() - pos_ < n) return false;
    std::memcpy(p, in_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  // The inverse of Writer::number: bytes 02 01 read as uint16_t give 0x0102.
  template <class T> bool number(T& v) {
    if (in_.size() - pos_ < sizeof(T)) return false;
    uint64_t x = 0;
    for (size_t k = 0; k < sizeof(T); ++k)
      x |= uint64_t{static_cast<unsigned char>(in_[pos_ + k])} << (8 * k);
    pos_ += sizeof(T);
    v = static_cast<T>(x);
    return true;
  }
  bool atEnd() const { return pos_ == in_.size(); }

 private:
  std::string_view in_;
  size_t pos_ = 0;
};

// An empty array passes.
template <size_t N> bool allAtMost(const std::array<uint8_t, N>& a, uint8_t most) {
  for (uint8_t v : a)
    if (v > most) return false;
  return true;
}

// The largest value a byte of each part of the position may hold.
uint8_t mostOf(Part part) { return part == Part::Marks ? 1 : 9; }
// The bound for a change's index in its part: the mark array for marks, the cell array otherwise.
size_t sizeOf(Part part) { return part == Part::Marks ? MarkArray{}.size() : CellArray{}.size(); }

// setFlags is its inverse: each option round-trips through its own bit.
uint16_t flagsOf(const KeptGame& g) {
  uint16_t flags = 0;
  if (g.options.digitMode) flags |= flagDigits;
  if (g.options.showCandidates) flags |= flagCandidates;
  if (g.options.symmetryOn) flags |= flagSymmetry;
  if (g.timed) flags |= flagTimed;
  if (g.position.notSolvable) flags |= flagNotSolvable;
  if (g.options.trackMarks) flags |= flagTrackMarks;
  if (g.paused) flags |= flagPaused;
  if (g.options.freshPuzzles) flags |= flagFreshPuzzles;
  return flags;
}

void setFlags(KeptGame& g, uint16_t flags) {
  g.options.digitMode = (flags & flagDigits) != 0;
  g.options.showCandidates = (flags & flagCandidates) != 0;
  g.options.symmetryOn = (flags & flagSymmetry) != 0;
  g.timed = (flags & flagTimed) != 0;
  g.position.notSolvable = (flags & flagNotSolvable) != 0;
  g.options.trackMarks = (flags & flagTrackMarks) != 0;
  g.paused = (flags & flagPaused) != 0;
  g.options.freshPuzzles = (flags & flagFreshPuzzles) != 0;
}

// Version 1's marks changes as runs of turned marks: a change that leaves its mark as it was
// turns nothing; neighbours in a row make one run.
void marksAsRuns(Step& step) {
  // Changes that are not marks stay in their order; mark changes leave step.changes and survive
  // only as runs.
  std::vector<Change> cells;
  for (const Change& c : step.changes) {
    if (c.part != Part::Marks) {
      cells.push_back(c);
      continue;
    }
    if (c.before == c.after) continue;
    std::vector<MarkRun>& runs = step.markRuns;
    // A run grows only when the index lies just past its end: turned marks 5, 6, 7 give {5, 3},
    // while 5, 7 give {5, 1} and {7, 1}.
    if (!runs.empty() && size_t{runs.back().start} + runs.back().count == c.index)
      ++runs.back().count;
    else
      runs.push_back({c.index, 1});
  }
  step.changes = std::move(cells);
}

// Where the clues alone decide a cell, the kept solution must say the same: a solution byte
// damaged within its range would judge a right value wrong.
bool solutionFollowsFromClues(const Position& p) {
  // The clues serve as both givens and board, so only what they alone decide appears in
  // s.solution.
  GameState s;
  s.givens = p.givens;
  s.board = p.givens;
  deriveSolution(s);
  // Clues that contradict themselves decide nothing.
  if (s.notSolvable) return true;
  // A 0 in the derived solution means the clues leave that cell open, and it is not compared.
  for (int i : cellUnits().cells)
    if (s.solution[i] != 0 && s.solution[i] != p.solution[i]) return false;
  return true;
}

}  // namespace

// Writes the game's own history.
std::string encodeKeptGame(const KeptGame& g) { return encodeKeptGame(g, g.steps, g.doneSteps); }

std::string encodeKeptGame(const KeptGame& g, const std::vector<Step>& steps, size_t doneSteps) {
  // Only a capacity hint for the string: each step takes a flags byte and two 16-bit counts, then
  // 4 bytes per change or run.
  size_t expected = magic.size() + 40 + 3 * CellArray{}.size() + markBytes + sumBytes;
  for (const Step& step : steps) expected += 5 + 4 * PositionHistory::itemsOf(step);
  Writer w(expected);
  w.bytes(magic.data(), magic.size());
  w.number<uint16_t>(keptGameVersion);
  w.number<uint8_t>(static_cast<uint8_t>(g.mode));
  w.number<uint8_t>(static_cast<uint8_t>(g.options.level));
  w.number<uint16_t>(flagsOf(g));
  w.number<uint32_t>(static_cast<uint32_t>(g.wrongCount));
  w.number<int64_t>(g.playedTenths);
  w.bytes(g.position.board.data(), g.position.board.size());
  w.bytes(g.position.givens.data(), g.position.givens.size());
  w.bytes(g.position.solution.data(), g.position.solution.size());
  // Any nonzero mark becomes a set bit: mark 10 sets bit 2 of byte 1.
  std::array<uint8_t, markBytes> marks{};
  for (size_t k = 0; k < g.position.marks.size(); ++k)
    if (g.position.marks[k] != 0) marks[k / 8] |= static_cast<uint8_t>(1 << (k % 8));
  w.bytes(marks.data(), marks.size());
  w.number<uint32_t>(static_cast<uint32_t>(steps.size()));
  w.number<uint32_t>(static_cast<uint32_t>(doneSteps));
  for (const Step& step : steps) {
    // Bit 0 is notSolvableBefore, bit 1 notSolvableAfter; decode refuses any other bit.
    w.number<uint8_t>(
        static_cast<uint8_t>((step.notSolvableBefore ? 1 : 0) | (step.notSolvableAfter ? 2 : 0)));
    w.number<uint16_t>(static_cast<uint16_t>(step.changes.size()));
    w.number<uint16_t>(static_cast<uint16_t>(step.markRuns.size()));
    for (const Change& c : step.changes) {
      w.number<uint16_t>(c.index);
      w.number<uint8_t>(static_cast<uint8_t>(c.part));
      // Before in the high nibble, after in the low: 3 to 7 is written 0x37; values up to 9 fit in
      // four bits.
      w.number<uint8_t>(static_cast<uint8_t>(c.before << 4 | c.after));
    }
    for (const MarkRun& run : step.markRuns) {
      w.number<uint16_t>(run.start);
      w.number<uint16_t>(run.count);
    }
  }
  return w.take();
}

std::optional<KeptGame> decodeKeptGame(std::string_view bytes, std::string& why) {
  // Every failure goes through here, so a refusal always leaves its reason in why.
  const auto refuse = [&why](const char* reason) -> std::optional<KeptGame> {
    why = reason;
    return std::nullopt;
  };
  Reader r(bytes);
  std::array<char, magic.size()> head{};
  if (!r.bytes(head.data(), head.size()) || std::string_view(head.data(), head.size()) != magic)
    return refuse("kein Spielstand");
  uint16_t version = 0;
  if (!r.number(version)) return refuse("zu kurz");
  if (version != 1 && version != keptGameVersion) return refuse("eine andere Fassung");
  const bool v1 = version == 1;
  // Version 2 carries the sum and is checked before any field is parsed.
  if (!v1) {
    // The sum first: nothing of damaged bytes is read.
    if (bytes.size() < magic.size() + 2 + sumBytes) return refuse("zu kurz");
    Reader sum(bytes.substr(bytes.size() - sumBytes));
    uint32_t stored = 0;
    sum.number(stored);
    bytes.remove_suffix(sumBytes);
    if (crc32(bytes) != stored) return refuse("eine falsche Prüfsumme");
    // The reader starts again on the bytes without the sum, skipping header and version once more,
    // so later reads and atEnd see only the body.
    r = Reader(bytes);
    r.bytes(head.data(), head.size());
    r.number(version);
  }

  KeptGame g;
  uint8_t mode = 0, level = 0;
  uint16_t flags = 0;
  uint32_t wrong = 0;
  if (!r.number(mode) || !r.number(level) || !r.number(flags) || !r.number(wrong) ||
      !r.number(g.playedTenths))
    return refuse("zu kurz");
  // All values are checked before any is stored in g; levels run 0 to 3.
  if (mode > static_cast<uint8_t>(KeptGame::Mode::OwnBoard) || level > 3 ||
      (flags & ~allFlags) != 0 || wrong > maxWrongCount || g.playedTenths < 0 ||
      g.playedTenths > maxPlayedTenths)
    return refuse("ein Wert außerhalb seines Bereichs");
  g.mode = static_cast<KeptGame::Mode>(mode);
  g.options.level = level;
  setFlags(g, flags);
  g.wrongCount = static_cast<int>(wrong);

  Position& p = g.position;
  if (!r.bytes(p.board.data(), p.board.size()) || !r.bytes(p.givens.data(), p.givens.size()) ||
      !r.bytes(p.solution.data(), p.solution.size()))
    return refuse("zu kurz");
  if (v1) {
    if (!r.bytes(p.marks.data(), p.marks.size())) return refuse("zu kurz");
  } else {
    std::array<uint8_t, markBytes> marks{};
    if (!r.bytes(marks.data(), marks.size())) return refuse("zu kurz");
    // The inverse of the packing in encode: bit k % 8 of byte k / 8 becomes mark k as 0 or 1.
    for (size_t k = 0; k < p.marks.size(); ++k) p.marks[k] = marks[k / 8] >> (k % 8) & 1;
  }
  // Version 1 stored marks as whole bytes, so a mark byte above 1 is refused here.
  if (!allAtMost(p.board, 9) || !allAtMost(p.givens, 9) || !allAtMost(p.solution, 9) ||
      !allAtMost(p.marks, 1))
    return refuse("ein Feld außerhalb seines Bereichs");

  uint32_t stepCount = 0, done = 0;
  if (!r.number(stepCount) || !r.number(done)) return refuse("zu kurz");
  // Steps done can be at most every step; version 1 has its own bound on the step count.
  if (stepCount > (v1 ? maxStepsV1 : keptHistoryLimits.steps) || done > stepCount)
    return refuse("eine Zahl der Schritte außerhalb ihres Bereichs");
  size_t items = 0;
  for (uint32_t k = 0; k < stepCount; ++k) {
    Step step;
    uint8_t stepFlags = 0;
    uint32_t changes = 0;
    uint16_t changes16 = 0, runs = 0;
    if (!r.number(stepFlags)) return refuse("zu kurz");
    // Version 1 keeps a 32-bit change count and no runs, so runs stays 0 for it; version 2 has two
    // 16-bit counts.
    if (v1 ? !r.number(changes) : !r.number(changes16) || !r.number(runs)) return refuse("zu kurz");
    if (!v1) changes = changes16;
    if ((stepFlags & ~3) != 0 || changes > (v1 ? maxChangesPerStepV1 : maxChangesPerStep) ||
        runs > maxRunsPerStep)
      return refuse("ein Schritt außerhalb seines Bereichs");
    // Changes and runs add up over the whole history; only version 2 is held to the kept item
    // limit.
    items += changes + runs;
    if (!v1 && items > keptHistoryLimits.items)
      return refuse("eine Zahl der Schritte außerhalb ihres Bereichs");
    step.notSolvableBefore = (stepFlags & 1) != 0;
    step.notSolvableAfter = (stepFlags & 2) != 0;
    // Reserved only once the count has passed its bound, so a damaged count cannot force a huge
    // allocation.
    step.changes.reserve(changes);
    for (uint32_t c = 0; c < changes; ++c) {
      Change change{};
      uint8_t part = 0;
      if (!r.number(change.index) || !r.number(part)) return refuse("zu kurz");
      if (v1) {
        if (!r.number(change.before) || !r.number(change.after)) return refuse("zu kurz");
      } else {
        uint8_t values = 0;
        if (!r.number(values)) return refuse("zu kurz");
        // The inverse of encode's packing: 0x37 gives before 3, after 7.
        change.before = values >> 4;
        change.after = values & 0x0F;
      }
      // Today's steps keep the marks in runs.
      if (part > static_cast<uint8_t>(v1 ? Part::Marks : Part::Solution))
        return refuse("ein Schritt außerhalb seines Bereichs");
      change.part = static_cast<Part>(part);
      // The index must lie inside its part's array, and a mark change from 0 to 2 is refused like
      // a digit above 9.
      if (change.index >= sizeOf(change.part) || change.before > mostOf(change.part) ||
          change.after > mostOf(change.part))
        return refuse("ein Schritt außerhalb seines Bereichs");
      step.changes.push_back(change);
    }
    step.markRuns.reserve(runs);
    for (uint16_t n = 0; n < runs; ++n) {
      MarkRun run{};
      if (!r.number(run.start) || !r.number(run.count)) return refuse("zu kurz");
      // The sum is taken in size_t so that start 65535 with count 65535 cannot wrap; an empty run
      // is refused.
      if (run.count == 0 || size_t{run.start} + run.count > MarkArray{}.size())
        return refuse("ein Schritt außerhalb seines Bereichs");
      step.markRuns.push_back(run);
    }
    // Only after the whole step is read, so its mark changes join into runs in the order they were
    // kept.
    if (v1) marksAsRuns(step);
    g.steps.push_back(std::move(step));
  }
  g.doneSteps = done;
  // For version 2 the sum is already cut off, so any byte left over is a fault.
  if (!r.atEnd()) return refuse("Bytes nach dem Ende");
  // Only a game being played is judged against its clues.
  if (g.mode == KeptGame::Mode::Playing && !solutionFollowsFromClues(p))
    return refuse("eine Lösung, die nicht aus den Vorgaben folgt");
  return g;
}

}  // namespace tessarix
