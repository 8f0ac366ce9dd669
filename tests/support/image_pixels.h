// Reading the canvas image in pixel tests: palette colours at a pixel, a readable description of
// a pixel for failure messages, and counting the pixels of a rectangle that a predicate accepts.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <cstring>

#include "qt/image_canvas.h"

namespace tessarix::testing {

inline bool isPalette(const QImage& img, int x, int y, int paletteIndex) {
  return img.pixel(x, y) == paletteColor(paletteIndex).rgb();
}

inline QString describe(const QImage& img, int x, int y) {
  const QColor c(img.pixel(x, y));
  return QStringLiteral("(%1, %2) is rgb(%3, %4, %5)")
      .arg(x)
      .arg(y)
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue());
}

// Pixels in the rectangle (inclusive corners) that the predicate accepts.
template <typename Pred>
int countPixels(const QImage& img, int x1, int y1, int x2, int y2, Pred pred) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pred(QColor(img.pixel(x, y))) ? 1 : 0;
  return n;
}

// Where two images of one size differ by more than `tolerance` in a colour channel: how many
// pixels, and the rectangle around them; empty where they do not.
inline QString difference(const QImage& a, const QImage& b, int tolerance = 0) {
  if (a.size() != b.size()) return QStringLiteral("the sizes differ");
  const auto differ = [tolerance](QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
           std::abs(qBlue(p) - qBlue(q)) > tolerance;
  };
  int count = 0;
  QRect around;
  const bool sameFormat = a.format() == b.format();
  for (int y = 0; y < a.height(); ++y) {
    // Rows alike byte for byte are passed over at once.
    if (sameFormat && std::memcmp(a.constScanLine(y), b.constScanLine(y),
                                  static_cast<size_t>(a.bytesPerLine())) == 0)
      continue;
    for (int x = 0; x < a.width(); ++x)
      if (differ(a.pixel(x, y), b.pixel(x, y))) {
        ++count;
        around |= QRect(x, y, 1, 1);
      }
  }
  if (count == 0) return {};
  return QStringLiteral("%1 pixels differ in (%2, %3) to (%4, %5)")
      .arg(count)
      .arg(around.left())
      .arg(around.top())
      .arg(around.right())
      .arg(around.bottom());
}

inline bool dark(const QColor& c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }

}  // namespace tessarix::testing
