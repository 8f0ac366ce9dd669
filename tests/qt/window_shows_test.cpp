// What the window shows is the picture of the state. A random player plays the real window with
// real key and mouse events and menu commands (every option: tracked marks, candidates,
// letters, the own board, pause, highlight, hint, cursor, keypad, dialogs opened and closed);
// after every event the pixels the window was last painted with, read back from the screen, must
// equal the pixels it gets once the whole picture is drawn again from the state and painted
// whole. A repaint that never reaches the window, a margin left out, a box drawn at the wrong
// place of a scaled window: each leaves a difference.
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <cmath>
#include <random>

#include "app/keys.h"
#include "app/menu_table.h"
#include "support/image_pixels.h"
#include "support/play_window.h"

using namespace tessarix;
using namespace tessarix::testing;

namespace {

// The keys a player presses in the loops and the keypad, some of them with Ctrl.
const std::array<std::pair<int, Qt::KeyboardModifiers>, 34> playerKeys = {{
    {Qt::Key_0, {}},
    {Qt::Key_1, {}},
    {Qt::Key_3, {}},
    {Qt::Key_5, {}},
    {Qt::Key_7, {}},
    {Qt::Key_9, {}},
    {Qt::Key_A, {}},
    {Qt::Key_C, {}},
    {Qt::Key_E, {}},
    {Qt::Key_F, {}},
    {Qt::Key_I, {}},
    {Qt::Key_K, {}},
    {Qt::Key_M, {}},
    {Qt::Key_N, {}},
    {Qt::Key_O, {}},
    {Qt::Key_P, {}},
    {Qt::Key_T, {}},
    {Qt::Key_P, {}},
    {Qt::Key_S, {}},
    {Qt::Key_L, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Up, {}},
    {Qt::Key_Return, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_D, {}},
}};

// The menu commands a player chooses (printing, help and quitting left out: they show nothing
// on the canvas).
const std::array<int, 22> playerCommands = {
    menu::NewGame,        menu::NewGame,    menu::StartGame,  menu::Restart,     menu::OwnBoard,
    menu::LoadBoard,      menu::SaveBoard,  menu::SolveBoard, menu::ClearBoard,  menu::ShuffleBoard,
    menu::FreshPuzzles,   menu::TrackMarks, menu::LevelEasy,  menu::LevelMedium, menu::LevelHard,
    menu::Digits,         menu::Letters,    menu::Letters,    menu::Candidates,  menu::Symmetry,
    menu::ShowHallOfFame, menu::About};

}  // namespace

class WindowShowsTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowShowsThePictureOfTheState_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("events");
    for (uint seed : {1u, 2u}) {
      QTest::newRow(qPrintable(QStringLiteral("scale 1, seed %1").arg(seed))) << 1.0 << seed << 300;
      QTest::newRow(qPrintable(QStringLiteral("shrunk, seed %1").arg(seed))) << 0.71 << seed << 300;
      QTest::newRow(qPrintable(QStringLiteral("scale 1.37, seed %1").arg(seed)))
          << 1.37 << seed << 300;
    }
    // A shorter game at the window's first size, for screens of more device pixels to the pixel.
    QTest::newRow("first size, seed 3") << 1.0 << 3u << 150;
  }

  void theWindowShowsThePictureOfTheState() {
    QFETCH(double, scale);
    QFETCH(uint, seed);
    QFETCH(int, events);
    rng_.seed(seed);
    QVERIFY(play_.open());
    answerDialogsAtRandom();
    play_.window().platform().seedRandom(seed);
    // The clock's label, a widget of its own over the canvas, runs on its own time.
    play_.window().clockLabel().hide();
    // Marks that keep themselves and letters in one row, the candidates in the other: a player
    // who chooses at random turns them off as often as on.
    for (const int id : seed % 2 == 1 ? std::vector{menu::TrackMarks, menu::Letters}
                                      : std::vector{menu::Candidates})
      actionOf(play_.window().menuBar(), id)->trigger();
    if (scale != 1.0) {
      const int bar = play_.window().menuBar()->height();
      play_.window().resize(static_cast<int>(std::lround(1280 * scale)),
                            static_cast<int>(std::lround(946 * scale)) + bar);
      QVERIFY(QTest::qWaitFor([&] { return std::abs(play_.canvas().scale() - scale) < 0.002; }));
    }
    settle();
    // The window's pixels are read back at the screen's resolution.
    const QSizeF device = QSizeF(play_.canvas().size()) * play_.window().devicePixelRatioF();
    QVERIFY(std::abs(shownPixels().width() - device.width()) <= 1);
    QVERIFY(std::abs(shownPixels().height() - device.height()) <= 1);
    for (int event = 1; event <= events; ++event) {
      const QString what = step();
      settle();
      const QImage shown = shownPixels();
      // The whole picture from the state, painted whole at once (no event comes in between).
      play_.game().drawPicture();
      play_.canvas().repaint();
      const QImage whole = shownPixels();
      const QString differs = difference(shown, whole, tolerance());
      if (!differs.isEmpty()) {
        shown.save(QStringLiteral("/tmp/window_shows_shown.png"));
        whole.save(QStringLiteral("/tmp/window_shows_whole.png"));
        QFAIL(qPrintable(QStringLiteral("event %1 (%2), mode %3%4: %5")
                             .arg(event)
                             .arg(what)
                             .arg(static_cast<int>(play_.game().mode()))
                             .arg(play_.game().keypadOpen() ? ", keypad open" : "")
                             .arg(differs)));
      }
      noteWhatWasReached();
    }
    play_.close();
  }

  // Over all rows together, the player reached every option and every kind of overlay.
  void thePlayerReachedEveryOption() {
    const std::map<QString, int> reached = reached_;
    for (const char* what : {"tracked marks", "candidates", "letters", "own board", "pause",
                             "highlight", "hint", "cursor", "keypad", "dialog"})
      QVERIFY2(reached.count(QString::fromLatin1(what)) > 0, what);
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

  // Questions get a button at random; the slot, hall-of-fame, name and about dialogs open for
  // real and are closed from inside their modal loop, mostly cancelled.
  void answerDialogsAtRandom() {
    QtPlatform& platform = play_.window().platform();
    platform.answerHook = [this](const std::string&, const std::vector<std::string>& buttons, int) {
      ++reached_[QStringLiteral("dialog")];
      return pick(static_cast<int>(buttons.size()));
    };
    platform.messageHook = [this](const std::string&) { ++reached_[QStringLiteral("dialog")]; };
    const auto closeDialog = [this](QDialog* dialog) {
      ++reached_[QStringLiteral("dialog")];
      settle();
      if (pick(3) == 0) {
        QTest::keyClick(dialog, Qt::Key_1);
        QTest::keyClick(dialog, Qt::Key_Return);
      }
      if (dialog->isVisible()) dialog->reject();
    };
    platform.slotDialogHook = closeDialog;
    platform.fameDialogHook = closeDialog;
    platform.aboutDialogHook = closeDialog;
    platform.championDialogHook = closeDialog;
    platform.quitHook = [] {};
  }

  // One event of the player; returns what it was.
  QString step() {
    CanvasWidget& canvas = play_.canvas();
    const double s = canvas.scale();
    const QPointF o = canvas.origin();
    const auto at = [&](const QPoint& p) {
      return QPoint(static_cast<int>(std::lround(o.x() + p.x() * s)),
                    static_cast<int>(std::lround(o.y() + p.y() * s)));
    };
    // Between games mostly commands; in a game mostly what a player does there.
    const bool idle = play_.game().mode() == Game::Mode::Idle;
    const std::array<int, 6> upTo =
        idle ? std::array{25, 40, 45, 50, 95, 98} : std::array{55, 75, 78, 82, 85, 94};
    const int kind = pick(100);
    if (kind < upTo[0]) {
      // Half of the keys move the keyboard cursor.
      if (!idle && pick(2) == 0) {
        const std::array arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::Key key = arrows[static_cast<size_t>(pick(4))];
        QTest::keyClick(&canvas, key);
        return QStringLiteral("key %1").arg(QKeySequence(key).toString());
      }
      const auto [key, modifiers] = playerKeys[static_cast<size_t>(pick(playerKeys.size()))];
      QTest::keyClick(&canvas, static_cast<Qt::Key>(key), modifiers);
      return QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString());
    }
    if (kind < upTo[1]) {
      const int g = 1 + pick(9), c = 1 + pick(9), r = 1 + pick(9);
      const Qt::MouseButton b = pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
      QTest::mouseClick(&canvas, b, {}, at(centreOf({g, c, r})));
      return QStringLiteral("%1 click on cell %2 %3 %4")
          .arg(b == Qt::RightButton ? "right" : "left")
          .arg(g)
          .arg(c)
          .arg(r);
    }
    if (kind < upTo[2]) {
      const QPoint p(pick(1280), pick(946));
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, at(p));
      return QStringLiteral("click at %1 %2").arg(p.x()).arg(p.y());
    }
    if (kind < upTo[3]) {
      const QPoint p(159 + pick(824), 886 + pick(27));  // the button bar
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, at(p));
      return QStringLiteral("click on the bar at %1 %2").arg(p.x()).arg(p.y());
    }
    if (kind < upTo[4]) {
      const int id = playerCommands[static_cast<size_t>(pick(playerCommands.size()))];
      QAction* action = actionOf(play_.window().menuBar(), id);
      if (action && action->isEnabled()) action->trigger();
      return QStringLiteral("menu %1").arg(id);
    }
    if (kind < upTo[5]) {
      // The right value typed into an empty cell's keypad, as a player who knows it.
      const GameState& st = play_.state();
      const std::vector<CellRef> empty = play_.emptyCells();
      if (empty.empty()) return QStringLiteral("nothing");
      const CellRef cell = empty[static_cast<size_t>(pick(static_cast<int>(empty.size())))];
      const int d = st.solution[indexOf(cell)];
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, at(centreOf(cell)));
      if (d == 0) return QStringLiteral("click on an empty cell");
      const char c =
          st.options.digitMode ? static_cast<char>('0' + d) : static_cast<char>('a' + d - 1);
      QTest::keyClick(&canvas, c);
      return QStringLiteral("%1 typed into cell %2 %3 %4")
          .arg(QChar(c))
          .arg(cell.grid)
          .arg(cell.col)
          .arg(cell.row);
    }
    if (!idle && kind < 97) {
      // A hint asked for, the keypad closed first.
      if (play_.game().keypadOpen()) QTest::keyClick(&canvas, Qt::Key_Escape);
      QTest::keyClick(&canvas, Qt::Key_T);
      return QStringLiteral("key T, the keypad closed first");
    }
    // Time passes: the clock ticks, timed steps run.
    QTest::qWait(60);
    return QStringLiteral("a pause of 60 ms");
  }

  // Every event delivered, and every repaint the last of them asked for done.
  void settle() {
    for (int k = 0; k < 100; ++k) {
      QCoreApplication::processEvents();
      if (!play_.canvas().paintPending()) return;
    }
  }

  // The canvas's part of the window's pixels as the screen holds them: what its paint events
  // last put there. On the offscreen screen that is the window's backing store, which is what
  // grabbing the window returns (read here without copying all of it twice per event).
  QImage shownPixels() {
    QWidget& window = play_.window();
    const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    if (store == nullptr) return {};
    const qreal dpr = window.devicePixelRatioF();
    const QRect canvas(play_.canvas().mapTo(&window, QPoint(0, 0)), play_.canvas().size());
    return store
        ->copy(QRectF(QPointF(canvas.topLeft()) * dpr, QSizeF(canvas.size()) * dpr).toAlignedRect())
        .convertToFormat(QImage::Format_RGB32);
  }

  // A window that shows the canvas smoothed (shrunk) filters a repainted part from its own
  // first pixel on: its rounding may differ from the whole picture's by a few levels. A repaint
  // that did not reach the window differs by far more.
  int tolerance() {
    CanvasWidget& c = play_.canvas();
    return c.canvas().scale() == c.scale() * c.devicePixelRatioF() ? 0 : 4;
  }

  void noteWhatWasReached() {
    Game& game = play_.game();
    const GameState& s = game.state();
    const auto note = [this](const char* what, bool is) {
      if (is) ++reached_[QString::fromLatin1(what)];
    };
    note("tracked marks", s.options.trackMarks && game.mode() == Game::Mode::Playing);
    note("candidates", s.options.showCandidates);
    note("letters", !s.options.digitMode);
    note("own board", game.mode() == Game::Mode::OwnBoard);
    note("pause", game.paused());
    note("highlight", s.highlightDigit != 0);
    note("hint", game.hintCell() != 0);
    note("cursor", game.cursorCell() != 0);
    note("keypad", game.keypadOpen());
  }

  PlayWindow play_;
  std::mt19937 rng_;
  std::map<QString, int> reached_;
};

QTEST_MAIN(WindowShowsTest)
#include "window_shows_test.moc"
