// The keyboard cursor's frame in the real main window, offscreen, as its pixels show it: over
// the hint's green frame where the two meet (on the same cell or on two cells side by side),
// and gone again from a cell without taking that cell's pencil marks or candidates with it.
#include <QtTest>
#include <array>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "logic/cursor_moves.h"
#include "logic/next_step.h"
#include "support/image_pixels.h"
#include "support/play_window.h"
#include "ui/palette.h"

using namespace tessarix;
using namespace tessarix::testing;

namespace {

constexpr std::array<std::pair<CursorDirection, Qt::Key>, 4> arrows = {{
    {CursorDirection::Left, Qt::Key_Left},
    {CursorDirection::Right, Qt::Key_Right},
    {CursorDirection::Up, Qt::Key_Up},
    {CursorDirection::Down, Qt::Key_Down},
}};

CellBox boxOf(int cell) { return cellBox(cellGrid(cell), cellCol(cell), cellRow(cell)); }

// Whether a pixel lies on the frame of a cell: its box's outer two pixels on every side.
bool onFrame(int cell, int x, int y) {
  const CellBox b = boxOf(cell);
  if (x < b.left || x > b.right || y < b.top || y > b.bottom) return false;
  return x <= b.left + 1 || x >= b.right - 1 || y <= b.top + 1 || y >= b.bottom - 1;
}

// The arrows that take the cursor from the cell where the first arrow shows it to `cell`, by
// the shortest way of its own steps.
std::vector<Qt::Key> arrowsTo(int cell) {
  const int start = cursorStartCell(), target = leadingCopy(cell);
  std::map<int, std::pair<int, Qt::Key>> cameFrom{{start, {0, Qt::Key_unknown}}};
  std::deque<int> queue{start};
  while (!queue.empty() && !cameFrom.count(target)) {
    const int at = queue.front();
    queue.pop_front();
    for (const auto& [direction, key] : arrows) {
      const int next = cursorStep(at, direction);
      if (cameFrom.emplace(next, std::pair{at, key}).second) queue.push_back(next);
    }
  }
  std::vector<Qt::Key> keys;
  for (int at = target; at != start && cameFrom.count(at); at = cameFrom[at].first)
    keys.insert(keys.begin(), cameFrom[at].second);
  return keys;
}

// A cell whose box shares a whole side with the box of `cell`, left or right of it (beside) or
// above or below it; 0 when there is none.
int touchingCell(int cell, bool beside) {
  const CellBox a = boxOf(cell);
  for (const auto& [direction, key] : arrows) {
    const bool across = direction == CursorDirection::Left || direction == CursorDirection::Right;
    if (across != beside) continue;
    const int n = cursorStep(cell, direction);
    const CellBox b = boxOf(n);
    if (beside ? b.top == a.top && (b.left == a.right || b.right == a.left)
               : b.left == a.left && (b.top == a.bottom || b.bottom == a.top))
      return n;
  }
  return 0;
}

}  // namespace

class CursorFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(play_.open()); }
  void cleanup() {
    QCOMPARE(play_.messages, QStringList());
    play_.close();
  }

  void theCursorIsOverTheHint_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("on the hint's cell") << "same";
    QTest::newRow("beside it") << "beside";
    QTest::newRow("above or below it") << "above or below";
  }

  void theCursorIsOverTheHint() {
    QFETCH(QString, where);
    QVERIFY(play_.newGame());
    const std::optional<SolverStep> step = nextSolverStep(play_.state());
    QVERIFY(step);
    const int hint = step->cell;
    const int cursor = where == "same" ? leadingCopy(hint) : touchingCell(hint, where == "beside");
    QVERIFY(cursor != 0);
    QVERIFY(showCursorOn(cursor));
    play_.type('t');
    QCOMPARE(play_.game().hintCell(), hint);
    QCOMPARE(play_.game().cursorCell(), cursor);

    // Where the frames meet, the cursor's colour; elsewhere on the hint's frame, the hint's.
    const QImage& img = play_.image();
    const CellBox h = boxOf(hint);
    int meet = 0, hintOnly = 0;
    for (int y = h.top; y <= h.bottom; ++y)
      for (int x = h.left; x <= h.right; ++x) {
        if (!onFrame(hint, x, y)) continue;
        if (onFrame(cursor, x, y)) {
          ++meet;
          QVERIFY2(isPalette(img, x, y, colorCursor), qPrintable(describe(img, x, y)));
        } else {
          ++hintOnly;
          QVERIFY2(isPalette(img, x, y, colorHintFrame), qPrintable(describe(img, x, y)));
        }
      }
    QVERIFY(meet > 0);
    QCOMPARE(hintOnly == 0, where == "same");
  }

  void marksStayWhenTheCursorMovesOn_data() {
    QTest::addColumn<char>("key");
    QTest::newRow("pencil marks (F)") << 'f';
    QTest::newRow("candidates (M)") << 'm';
  }

  void marksStayWhenTheCursorMovesOn() {
    QFETCH(char, key);
    QVERIFY(play_.newGame());
    play_.type(key);
    // An empty cell of grid 5 outside its shared boxes, with marks, not where the cursor starts.
    std::optional<CellRef> target;
    for (const CellRef& c : play_.emptyCells()) {
      const int i = indexOf(c);
      bool marked = false;
      for (int d = 1; d <= 9; ++d)
        marked |= play_.state().marks[markIndex(c.grid, c.col, c.row, d)];
      if (c.grid == 5 && mirrorOf(i) == 0 && marked && i != cursorStartCell()) {
        target = c;
        break;
      }
    }
    QVERIFY(target);
    const QRect inside = interiorOf(*target);
    const QImage before = play_.image().copy(inside);
    int marksDrawn = 0;
    for (int d = 1; d <= 9; ++d)
      if (play_.state().marks[markIndex(target->grid, target->col, target->row, d)]) {
        QVERIFY(markDrawn(play_.image(), *target, d));
        ++marksDrawn;
      }
    QVERIFY(marksDrawn > 0);

    const int cell = indexOf(*target);
    QVERIFY(showCursorOn(cell));
    // And off again, one step away.
    for (const auto& [direction, arrow] : arrows)
      if (cursorStep(cell, direction) != cell) {
        play_.typeKey(arrow);
        break;
      }
    QVERIFY(play_.game().cursorCell() != cell);
    for (int d = 1; d <= 9; ++d)
      if (play_.state().marks[markIndex(target->grid, target->col, target->row, d)])
        QVERIFY2(markDrawn(play_.image(), *target, d), qPrintable(QString("mark %1 gone").arg(d)));
    QCOMPARE(play_.image().copy(inside), before);
  }

 private:
  // The first arrow shows the cursor, the next ones bring it to the cell.
  bool showCursorOn(int cell) {
    play_.typeKey(Qt::Key_Down);
    if (play_.game().cursorCell() != cursorStartCell()) return false;
    for (Qt::Key key : arrowsTo(cell)) play_.typeKey(key);
    return play_.game().cursorCell() == leadingCopy(cell);
  }

  PlayWindow play_;
};

QTEST_MAIN(CursorFrameTest)
#include "cursor_frame_test.moc"
