// The floor of a key's cost in a Qt window: a window of the game's canvas size that, for every
// key pressed, fills five boxes of a cell's size (two cursor cells, the cell, a panel's line) in
// its image and repaints just those. What the game spends per key beyond this is its own.
// Run under a display and fed keys from outside (bench/cpu_per_key.py).
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <array>

namespace {

class FloorWidget : public QWidget {
 public:
  FloorWidget() : image_(1280, 946, QImage::Format_RGB32) {
    image_.fill(0xB4C9D0);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(1280, 946);
    setWindowTitle(QStringLiteral("repaint floor"));
  }

 protected:
  void keyPressEvent(QKeyEvent*) override {
    ++presses_;
    const std::array<QRect, 5> boxes = {
        QRect(423 + 33 * (presses_ % 9), 33 + 25 * (presses_ % 7), 38, 30),
        QRect(456 + 33 * (presses_ % 8), 33 + 25 * (presses_ % 7), 38, 30),
        QRect(227 + 33 * (presses_ % 5), 185, 38, 30), QRect(1013, 749, 230, 30),
        QRect(40, 800, 300, 24)};
    for (const QRect& r : boxes) {
      const QRgb colour = presses_ % 2 ? 0xFFFFFF : 0xFF8000;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, colour);
      }
      update(r);
    }
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    for (const QRect& r : event->region()) p.drawImage(r, image_, r);
  }

 private:
  QImage image_;
  int presses_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FloorWidget w;
  w.show();
  return app.exec();
}
