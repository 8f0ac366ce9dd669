// Two copies of the game on one game directory, and one of them inside its change of
// "Champions.Rhm" (it holds the lock and has read the file) when the other's timed game is
// solved: the other's champion waits for that change, and both champions end up in the file.
// The copy inside its change is a second open file description of the lock, as another process
// has one, in either mode a copy that reads or writes the file could hold it in.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

#include "extras/hall_of_fame.h"
#include "logic/check.h"
#include "play_fixture.h"

namespace tessarix::testing {
namespace {

struct LockMode {
  const char* name;
  int operation;  // for flock
};
void PrintTo(const LockMode& m, std::ostream* os) { *os << m.name; }

class FameLock : public PlayTest, public ::testing::WithParamInterface<LockMode> {};

TEST_P(FameLock, AChampionWaitsForAnotherCopysChangeAndBothAreKept) {
  platform.now = 1000;
  startTimedGame();
  const std::vector<int> cells = emptyCells();
  ASSERT_GE(cells.size(), 2u);
  for (size_t k = 0; k + 1 < cells.size(); ++k) enter(cells[k], solutionOf(cells[k]));
  platform.now = 1000 + 1234;
  platform.championAnswers.push_back({true, "Anna"});

  // The other copy: the lock on the game directory taken and the file read; a fifth of a
  // second later its own champion written and the lock let go.
  std::atomic<bool> holding = false, released = false;
  std::thread other([&] {
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, GetParam().operation), 0);
    HallOfFame tables;
    EXPECT_TRUE(loadHallOfFame(tables, path(hallOfFameFile)).ok);
    holding = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    insertChampion(tables, 1, 1, "Bert", "12.12.2026", "00:05:00.0");
    EXPECT_TRUE(saveHallOfFame(tables, path(hallOfFameFile)).ok);
    released = true;
    if (fd >= 0) ::close(fd);
  });
  while (!holding) std::this_thread::yield();

  enter(cells.back(), solutionOf(cells.back()));  // solves the game
  const bool waited = released;
  other.join();
  ASSERT_TRUE(isSolved(game->state().status));
  EXPECT_TRUE(waited) << "the champion was written while the other copy held the lock";
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
  HallOfFame file;
  ASSERT_TRUE(loadHallOfFame(file, path(hallOfFameFile)).ok);
  EXPECT_EQ(file.fameNames[1][0], "Anna");
  EXPECT_EQ(file.fameTimes[1][0], "00:02:03.4");
  EXPECT_EQ(file.fameNames[1][1], "Bert");
  // The hall of fame shown after the game holds both, as the file does.
  EXPECT_EQ(game->hallOfFame().fameNames, file.fameNames);
  EXPECT_EQ(platform.fameShowings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, FameLock,
                         ::testing::Values(LockMode{"Shared", LOCK_SH},
                                           LockMode{"Exclusive", LOCK_EX}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessarix::testing
