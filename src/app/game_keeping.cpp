// The game in progress kept in the game directory: written after every change a next run
// needs, taken up again at the next start, removed once the game is over. Closing the window,
// a kill or a crash lose at most the seconds since the last write of a running clock.
#include "app/game.h"

#include <algorithm>

#include "logic/check.h"
#include "ui/help_texts.h"

namespace tessarix {

namespace {

// A running clock is kept at least this often (tenths), so that a kill costs the player no
// more than a few seconds of thinking the clock did not count.
constexpr int64_t clockKeptEvery = 50;
// After a failed write the next try waits this long (tenths), twice as long after each
// failure more, up to the longest wait: a full disk is not written full again 20 times a
// second, and a disk that has room again is found within a minute.
constexpr int64_t firstRetryAfter = 10;
constexpr int64_t longestRetryAfter = 640;

}  // namespace

bool Game::gameToKeep() const {
  if (quitting_ || pendingStep_ != PendingStep::None) return false;
  if (mode_ == Mode::OwnBoard) return true;
  // A solved game is over, as is one being left.
  return mode_ == Mode::Playing && !gameSolved_ && !isSolved(state_.status);
}

Game::KeptState Game::keptStateNow() const {
  return {history_.revision(), mode_, state_.options, state_.wrongCount,
          state_.clockRunning && !gameSolved_};
}

KeptGame Game::keptGame() const {
  // Without its history, which is written from where it lies (see keepGame).
  KeptGame g;
  g.position = Position::of(state_);
  g.mode = mode_ == Mode::OwnBoard ? KeptGame::Mode::OwnBoard : KeptGame::Mode::Playing;
  g.options = state_.options;
  g.wrongCount = state_.wrongCount;
  g.timed = state_.clockRunning && !gameSolved_;
  g.playedTenths = g.timed ? playedTenths() : 0;
  g.paused = paused_;
  return g;
}

void Game::keepGame(bool always) {
  if (!keptFile_ || quitting_) return;
  if (!gameToKeep()) {
    if (kept_) keptFile_->remove();
    kept_.reset();
    return;
  }
  // Another copy keeps its game here: this copy's game is kept once that copy has ended.
  if (keptFile_->heldElsewhere() &&
      keptFile_->takeOwnership() == KeptGameFile::Ownership::HeldElsewhere)
    return;
  // After a failure, not before the wait is over (nothing is lost meanwhile: the next write
  // holds every change since).
  if (retryAt_ && platform_.nowTenths() < *retryAt_) return;
  const KeptState now = keptStateNow();
  if (!always && kept_ == now) {
    // Nothing new but the time: a running clock is kept every few seconds, between two
    // events only (a dialog of an event may hold a position the history has not seen yet).
    if (!now.timed || paused_ || playedTenths() - keptPlayedTenths_ < clockKeptEvery) return;
    if (!(Position::of(state_) == history_.seen())) return;
  }
  const KeptGame g = keptGame();
  if (!keptFile_->write(encodeKeptGame(g, history_.steps(), history_.doneCount()))) {
    retryAfter_ = retryAt_ ? std::min(retryAfter_ * 2, longestRetryAfter) : firstRetryAfter;
    retryAt_ = platform_.nowTenths() + retryAfter_;
    // Said once, until a write works again; the game goes on. Whatever comes while the
    // message is open (the clock's tick) finds it said and the wait set.
    if (!keepFailureSaid_) {
      keepFailureSaid_ = true;
      platform_.showMessage("Der Spielstand " + keptFile_->path() +
                            " kann nicht gesichert werden. Das Spiel geht weiter, doch ohne "
                            "Spielstand ginge es beim nächsten Start verloren; es wird später "
                            "wieder versucht.");
    }
    return;
  }
  // A write that works after failures goes on without a word.
  retryAt_.reset();
  keepFailureSaid_ = false;
  kept_ = now;
  keptPlayedTenths_ = g.playedTenths;
}

bool Game::gameLostAtQuit() {
  keepGame(true);
  return keptFile_ && keptFile_->heldElsewhere() && gameToKeep();
}

void Game::resumeKeptGame() {
  if (keptFile_ || mode_ != Mode::Idle || commandRunning_ || quitting_) return;
  // The history of every game stays within what a kept game may hold.
  history_.setLimits(keptHistoryLimits);
  auto file = std::make_unique<KeptGameFile>();
  if (file->takeOwnership() == KeptGameFile::Ownership::HeldElsewhere) {
    platform_.showMessage(
        "Ein anderes Tessarix spielt im selben Spielverzeichnis. Sein laufendes Spiel bleibt "
        "bei ihm und wird hier nicht fortgesetzt; die Spiele hier werden erst gesichert, wenn "
        "es beendet ist.");
    // Its game is not read; this copy's own is kept once the other has ended (keepGame).
    keptFile_ = std::move(file);
    return;
  }
  KeptGameFile::Read read = file->read();
  if (read.status == KeptGameFile::Read::Status::Damaged) {
    const std::optional<std::string> aside = file->setAside();
    if (!aside) {
      // What cannot be moved is not written over either: it may be another version's.
      platform_.showMessage("Der Spielstand " + file->path() + " ist nicht lesbar (" + read.why +
                            ") und lässt sich nicht beiseitelegen. Er bleibt, wie er ist, und "
                            "das laufende Spiel wird in diesem Lauf nicht gesichert.");
      return;
    }
    platform_.showMessage("Der Spielstand " + file->path() + " ist nicht lesbar (" + read.why +
                          ") und liegt jetzt als " + *aside +
                          " im Spielverzeichnis. Das Spiel beginnt neu.");
  }
  if (read.status == KeptGameFile::Read::Status::Game) {
    if (read.game->mode == KeptGame::Mode::Idle)
      file->remove();
    else
      takeUp(std::move(*read.game));
  }
  refresh();
  // From here on this copy keeps the game; what it took up stands on disk already.
  keptFile_ = std::move(file);
  if (mode_ != Mode::Idle) kept_ = keptStateNow();
  keptPlayedTenths_ = state_.clockRunning ? playedTenths() : 0;
}

void Game::takeUp(KeptGame kept) {
  // The options the game was played with, and its position.
  state_.options = kept.options;
  kept.position.writeTo(state_);
  state_.wrongCount = kept.wrongCount;
  gameSolved_ = false;
  // As a command that ends in its loop: the menu off, the help line asks for a cell.
  platform_.setMenuEnabled(false);
  updateMenuChecks(state_, platform_);
  helpText_ = helpClickCell;
  showHelpPanel();
  showStatistics();
  showLevelLine();
  if (kept.mode == KeptGame::Mode::OwnBoard) {
    showBoard();
    ownBoardLoop();
  } else {
    // A timed game goes on from the time played; the time it was not running is not counted.
    state_.clockRunning = kept.timed;
    if (kept.timed) {
      clock_.resume(kept.playedTenths);
      finishTime_ = "X";
    }
    playLoop();
    updateClock();
    // A game kept paused comes back paused.
    if (kept.paused) pauseGame();
  }
  // Undo reaches back through the moves of that game; steps that do not lead to the position
  // (a file written by hand) are dropped rather than let undo write nonsense.
  const Position now = Position::of(state_);
  if (PositionHistory::fits(now, kept.steps, kept.doneSteps))
    history_.restore(std::move(kept.steps), kept.doneSteps, state_);
}

}  // namespace tessarix
