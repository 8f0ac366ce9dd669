// The kept game's bytes: a game with entries, marks, clues, a wrong entry, a running clock and
// a history comes back field for field; any other bytes are refused with a reason and never
// half read.
#include "app/kept_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/crc32.h"
#include "logic/moves.h"
#include "logic/solver.h"
#include "logic/units.h"
#include "support/solved_field.h"

namespace tessarix::testing {
namespace {

// A game of the tests' puzzle in the play loop: an entry, a wrong one, a mark, a restart
// undone, each a step of the history; timed, 12 minutes played, in letters.
KeptGame aGame() {
  GameState s = puzzleFrom(solvedField(), 4);
  deriveSolution(s);
  PositionHistory history;
  history.restart(s);
  std::vector<int> empty;
  for (int i = 0; i < 1000; ++i)
    if (cellGrid(i) && cellCol(i) && cellRow(i) && s.board[i] == 0 && leadingCopy(i) == i)
      empty.push_back(i);
  applyMove(s, {MoveKind::Enter, empty[0], s.solution[empty[0]]}, {nullptr, true, nullptr});
  history.record(s);
  applyMove(s, {MoveKind::Enter, empty[1], s.solution[empty[1]] % 9 + 1}, {nullptr, true, nullptr});
  history.record(s);
  applyMove(s, {MoveKind::ToggleMark, empty[2], 7});
  history.record(s);
  applyMove(s, {MoveKind::Restart});
  history.record(s);
  history.undo(s);

  KeptGame g;
  g.position = Position::of(s);
  g.mode = KeptGame::Mode::Playing;
  g.options.level = 2;
  g.options.digitMode = false;
  g.options.trackMarks = true;
  g.options.freshPuzzles = true;
  g.wrongCount = s.wrongCount;
  g.timed = true;
  g.playedTenths = 12 * 600 + 3;
  g.steps = history.steps();
  g.doneSteps = history.doneCount();
  return g;
}

TEST(KeptGame, ComesBackFieldForField) {
  const KeptGame g = aGame();
  ASSERT_EQ(g.wrongCount, 1);
  ASSERT_EQ(g.steps.size(), 4u);
  ASSERT_EQ(g.doneSteps, 3u);
  for (const KeptGame::Mode mode :
       {KeptGame::Mode::Idle, KeptGame::Mode::Playing, KeptGame::Mode::OwnBoard}) {
    KeptGame k = g;
    k.mode = mode;
    std::string why;
    const std::optional<KeptGame> back = decodeKeptGame(encodeKeptGame(k), why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(*back, k);
  }
  // The history goes on where it was: the restart can be redone.
  GameState s;
  g.position.writeTo(s);
  PositionHistory history;
  history.restore(g.steps, g.doneSteps, s);
  ASSERT_TRUE(history.redo(s).has_value());
  EXPECT_EQ(s.board, s.givens);
}

// The sum is the one zip, gzip and PNG use, so that any tool can check it; sums chain.
TEST(Crc32, IsTheSumOfZipAndPng) {
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32("89", crc32("1234567")), 0xCBF43926u);
  EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

// The CRC-32 at the end made right again after a change, as a writer of nonsense would.
std::string resealed(std::string bytes) {
  bytes.resize(bytes.size() - 4);
  const uint32_t sum = crc32(bytes);
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>(sum >> (8 * k) & 0xFF));
  return bytes;
}

// Bytes that are no kept game: refused, each with a reason.
TEST(KeptGame, AnyOtherBytesAreRefused) {
  const std::string good = encodeKeptGame(aGame());
  const size_t header = 15 + 2;               // the magic line and the version
  const size_t fields = header + 4 + 4 + 8;   // mode, level, two bytes of flags; count; time
  const size_t steps = fields + 3000 + 1250;  // the cells as bytes, the marks as bits
  std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"one byte", "T"},
      {"magic only", good.substr(0, 15)},
      {"a byte after the end", good + "x"},
  };
  // Each change also with the sum made right again: the range checks still hold.
  auto changed = [&good](size_t at, char to) {
    std::string b = good;
    b[at] = to;
    return resealed(b);
  };
  cases.emplace_back("another version", changed(15, 3));
  cases.emplace_back("another magic", changed(0, 't'));
  cases.emplace_back("mode 3", changed(header, 3));
  cases.emplace_back("level 4", changed(header + 1, 4));
  cases.emplace_back("an unknown flag", changed(header + 3, 1));
  cases.emplace_back("a negative time", changed(fields - 1, static_cast<char>(0x80)));
  cases.emplace_back("a digit of 10 on the board", changed(fields + 11, 10));
  cases.emplace_back("a digit of 10 in the solution", changed(fields + 2000 + 11, 10));
  cases.emplace_back("more steps done than there are", changed(steps + 4, static_cast<char>(0x7F)));
  cases.emplace_back("more steps than a history holds", changed(steps + 2, 0x7F));
  for (const auto& [name, bytes] : cases) {
    std::string why;
    EXPECT_FALSE(decodeKeptGame(bytes, why).has_value()) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
  // Every shortened copy, and seeded random bytes of many lengths.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string why;
    ASSERT_FALSE(decodeKeptGame(std::string_view(good).substr(0, n), why).has_value()) << n;
  }
  std::mt19937 random(7);
  for (int k = 0; k < 200; ++k) {
    std::string bytes(random() % 20000, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    if (k % 2 == 0 && bytes.size() > 17) bytes.replace(0, 17, good.substr(0, 17));
    std::string why;
    EXPECT_FALSE(decodeKeptGame(bytes, why).has_value()) << k;
  }
}

// Damage inside the ranges: one bit of a solution byte flipped is found by the sum; a
// solution byte changed with the sum made right is found by deriving the solution again from
// the clues. Either way the game is refused, never judged against a wrong solution.
TEST(KeptGame, ASolutionByteDamagedWithinItsRangeIsRefused) {
  const KeptGame g = aGame();
  const std::string good = encodeKeptGame(g);
  const size_t solution = 15 + 2 + 16 + 2000;
  int cell = 0;
  for (int i : cellUnits().cells)
    if (g.position.givens[i] == 0) {
      cell = i;
      break;
    }
  ASSERT_NE(cell, 0);
  std::string flipped = good;
  flipped[solution + static_cast<size_t>(cell)] ^= 1;
  std::string why;
  EXPECT_FALSE(decodeKeptGame(flipped, why).has_value());
  EXPECT_NE(why.find("Prüfsumme"), std::string::npos) << why;

  std::string other = good;
  other[solution + static_cast<size_t>(cell)] =
      static_cast<char>(g.position.solution[cell] % 9 + 1);
  why.clear();
  EXPECT_FALSE(decodeKeptGame(resealed(other), why).has_value());
  EXPECT_NE(why.find("Lösung"), std::string::npos) << why;

  // The own-board entry has no solution yet to hold to.
  KeptGame own = g;
  own.mode = KeptGame::Mode::OwnBoard;
  own.position.solution[cell] = static_cast<uint8_t>(g.position.solution[cell] % 9 + 1);
  why.clear();
  EXPECT_TRUE(decodeKeptGame(encodeKeptGame(own), why).has_value()) << why;
}

// Version 1, as the game wrote it before the sum: the fields in the same order, the marks as
// bytes, a step as its flags, a count of four bytes and every changed byte with five (a mark
// too), no sum at the end.
std::string encodeVersion1(const KeptGame& g) {
  std::string out = "TESSARIX-SPIEL\n";
  const auto number = [&out](uint64_t v, size_t n) {
    for (size_t k = 0; k < n; ++k) out.push_back(static_cast<char>(v >> (8 * k) & 0xFF));
  };
  const std::string now = encodeKeptGame(g);
  number(1, 2);
  out += now.substr(17, 16);  // mode, level, flags, wrong count, time: as today
  const Position& p = g.position;
  for (const auto* a : {&p.board, &p.givens, &p.solution})
    out.append(reinterpret_cast<const char*>(a->data()), a->size());
  out.append(reinterpret_cast<const char*>(p.marks.data()), p.marks.size());
  number(g.steps.size(), 4);
  number(g.doneSteps, 4);
  // The marks each step turned, before and after, from the position at the history's start.
  GameState s;
  p.writeTo(s);
  PositionHistory history;
  history.restore(g.steps, g.doneSteps, s);
  while (history.undo(s)) {
  }
  for (const PositionHistory::Step& step : g.steps) {
    number((step.notSolvableBefore ? 1 : 0) | (step.notSolvableAfter ? 2 : 0), 1);
    size_t marks = 0;
    for (const auto& run : step.markRuns) marks += run.count;
    number(step.changes.size() + marks, 4);
    for (const auto& c : step.changes) {
      number(c.index, 2);
      number(static_cast<uint8_t>(c.part), 1);
      number(c.before, 1);
      number(c.after, 1);
    }
    for (const auto& run : step.markRuns)
      for (size_t k = run.start; k < size_t{run.start} + run.count; ++k) {
        number(k, 2);
        number(static_cast<uint8_t>(PositionHistory::Part::Marks), 1);
        number(s.marks[k], 1);
        number(s.marks[k] != 0 ? 0 : 1, 1);
      }
    history.redo(s);
  }
  return out;
}

TEST(KeptGame, AFileOfVersionOneStillComesBack) {
  const KeptGame g = aGame();
  ASSERT_FALSE(g.steps[2].markRuns.empty());
  std::string why;
  const std::optional<KeptGame> back = decodeKeptGame(encodeVersion1(g), why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(*back, g);
}

// F and C, 1,400 of them (a history the version before wrote as more than 64 MiB, which its
// own reader then refused): the game comes back with every step; and a history over the
// limits is kept without its oldest steps and read back.
TEST(KeptGame, WhatIsWrittenIsReadBack) {
  GameState s = puzzleFrom(solvedField(), 4);
  deriveSolution(s);
  PositionHistory history;
  history.setLimits(keptHistoryLimits);
  history.restart(s);
  for (int n = 0; n < 1400; ++n) {
    applyMove(s, {n % 2 == 0 ? MoveKind::FillAllMarks : MoveKind::ClearAllMarks});
    history.record(s);
  }
  KeptGame g;
  g.position = Position::of(s);
  g.mode = KeptGame::Mode::Playing;
  g.steps = history.steps();
  g.doneSteps = history.doneCount();
  const std::string bytes = encodeKeptGame(g);
  EXPECT_LT(bytes.size(), size_t{64} << 10);
  std::string why;
  std::optional<KeptGame> back = decodeKeptGame(bytes, why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(back->steps.size(), 1400u);

  // One more step than a history may hold, and a history of more items than it may hold:
  // the writer's history drops its oldest, and the reader takes what it wrote.
  for (const PositionHistory::Limits over :
       {PositionHistory::Limits{keptHistoryLimits.steps + 1, SIZE_MAX},
        PositionHistory::Limits{SIZE_MAX, keptHistoryLimits.items + 1}}) {
    std::vector<PositionHistory::Step> steps;
    size_t items = 0;
    while (steps.size() < over.steps && items < over.items) {
      PositionHistory::Step step;
      step.markRuns.push_back({0, 10000});
      if (over.items != SIZE_MAX) step.markRuns.resize(4, {0, 1});
      items += PositionHistory::itemsOf(step);
      steps.push_back(std::move(step));
    }
    GameState t;
    g.position.writeTo(t);
    PositionHistory kept;
    kept.setLimits(keptHistoryLimits);
    kept.restore(steps, steps.size(), t);
    EXPECT_LT(kept.stepCount(), steps.size());
    why.clear();
    back = decodeKeptGame(encodeKeptGame(g, kept.steps(), kept.doneCount()), why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(back->steps, kept.steps());
    // Unlimited, the same steps would be refused.
    why.clear();
    EXPECT_FALSE(decodeKeptGame(encodeKeptGame(g, steps, steps.size()), why).has_value());
  }
}

}  // namespace
}  // namespace tessarix::testing
