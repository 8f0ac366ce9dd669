// A canvas that hands every operation on to another. While a clip is set, the lines and boxes
// that lie wholly outside it go no further: a part of the picture drawn again in a small box is
// mostly outside it.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "ui/canvas.h"

namespace tessarix {

class CullingCanvas : public Canvas {
 public:
  explicit CullingCanvas(Canvas& target) : target_(target) {}

  void setLineColor(int i) override { target_.setLineColor(i); }
  void setFillColor(int i) override { target_.setFillColor(i); }
  void setLineWidth(int w) override { target_.setLineWidth(lineWidth_ = w); }
  void setTransparentText(bool t) override { target_.setTransparentText(t); }
  void setTextFont(FontStyle f) override { target_.setTextFont(f); }
  void line(int x1, int y1, int x2, int y2) override {
    if (!outsideClip(x1, y1, x2, y2)) target_.line(x1, y1, x2, y2);
  }
  void outlineBox(int x1, int y1, int x2, int y2) override {
    if (!outsideClip(x1, y1, x2, y2)) target_.outlineBox(x1, y1, x2, y2);
  }
  void filledBox(int x1, int y1, int x2, int y2) override {
    if (!outsideClip(x1, y1, x2, y2)) target_.filledBox(x1, y1, x2, y2);
  }
  void text(int x, int y, const std::string& utf8) override { target_.text(x, y, utf8); }
  void fittedText(int x, int y, const std::string& utf8, int right) override {
    target_.fittedText(x, y, utf8, right);
  }
  void setClip(int x1, int y1, int x2, int y2) override {
    clip_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    clipped_ = true;
    target_.setClip(x1, y1, x2, y2);
  }
  void clearClip() override {
    clipped_ = false;
    target_.clearClip();
  }
  std::unique_ptr<CapturedPixels> capture(int x1, int y1, int x2, int y2) override {
    return target_.capture(x1, y1, x2, y2);
  }
  void restore(const CapturedPixels& p, int x, int y) override { target_.restore(p, x, y); }
  bool largeFonts() const override { return target_.largeFonts(); }

 private:
  // A line or box from (x1, y1) to (x2, y2) misses the clip: its width lies above and left of
  // its coordinates (an unknown width is taken as wide).
  bool outsideClip(int x1, int y1, int x2, int y2) const {
    if (!clipped_) return false;
    const int w = lineWidth_ > 0 ? lineWidth_ : 16;
    return std::max(x1, x2) < clip_[0] || std::min(x1, x2) - (w - 1) > clip_[2] ||
           std::max(y1, y2) < clip_[1] || std::min(y1, y2) - (w - 1) > clip_[3];
  }

  Canvas& target_;
  int lineWidth_ = -1;  // as last set; unknown before
  bool clipped_ = false;
  std::array<int, 4> clip_{};  // left, top, right, bottom
};

}  // namespace tessarix
