// A game in progress of every level, and the own-board entry, kept when the run is killed and
// taken up by the next start: in its loop, with its level checked in the menu and named in the
// level panel, its position and its clock.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/menu_table.h"
#include "logic/position_history.h"
#include "play_fixture.h"
#include "ui/panels.h"

namespace tessarix::testing {
namespace {

struct KeptCase {
  const char* name;
  int level;
  bool ownBoard;  // the own-board entry instead of a timed game
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptAtEveryLevel : public PlayTest, public ::testing::WithParamInterface<KeptCase> {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    game->resumeKeptGame();  // nothing kept yet: this copy keeps from here on
    ASSERT_TRUE(platform.messages.empty());
  }
};

TEST_P(KeptAtEveryLevel, ComesBackOnTheNextStart) {
  const KeptCase& c = GetParam();
  game->menuEvent(menu::LevelEasy + c.level);
  platform.now = 1000;
  if (c.ownBoard) {
    game->menuEvent(menu::ClearBoard);
    game->menuEvent(menu::OwnBoard);
    ASSERT_EQ(game->mode(), Game::Mode::OwnBoard);
    enter(cellIndex(5, 5, 5), 7);
    enter(cellIndex(1, 1, 7), 3);
  } else {
    const GameState p = puzzleFrom(solvedField(), 4);
    writeLevelFile(levelFileName(c.level), {p, p, p, p});
    game->menuEvent(menu::NewGame);
    ASSERT_EQ(game->mode(), Game::Mode::Playing);
    ASSERT_TRUE(game->state().clockRunning);
    platform.now = 1000 + 1234;  // 2 minutes 3.4 seconds played by this entry
    const int cell = emptyPlainCell(0);
    enter(cell, solutionOf(cell));
  }
  ASSERT_EQ(game->state().options.level, c.level);
  const Position before = Position::of(game->state());
  const int clues = game->givenCount();

  // Killed; the next run starts an hour later.
  game.reset();
  NextRun next(40000);
  const Game& g = *next.game;
  EXPECT_TRUE(next.platform.messages.empty()) << next.platform.messages.front();
  EXPECT_EQ(g.mode(), c.ownBoard ? Game::Mode::OwnBoard : Game::Mode::Playing);
  EXPECT_EQ(g.state().options.level, c.level);
  EXPECT_EQ(Position::of(g.state()), before);
  for (int level = 0; level < 4; ++level)
    EXPECT_EQ(next.platform.checks[menu::LevelEasy + level], level == c.level) << level;
  EXPECT_EQ(next.canvas.lastTextAt(1082, 649), std::string(levelNames[c.level]) + "  ");
  EXPECT_EQ(next.canvas.lastTextAt(1202, 635),
            (clues < 10 ? " " : "") + std::to_string(clues) + " ");
  EXPECT_EQ(g.state().clockRunning, !c.ownBoard);
  EXPECT_EQ(g.clockText(), c.ownBoard ? idleClock : " 00:02:03");
}

INSTANTIATE_TEST_SUITE_P(Levels, KeptAtEveryLevel,
                         ::testing::Values(KeptCase{"Leicht", 0, false},
                                           KeptCase{"Mittel", 1, false},
                                           KeptCase{"Schwer", 2, false},
                                           KeptCase{"Extrem", 3, false},
                                           KeptCase{"EigenesBrett", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessarix::testing
