// Memory for the pixels of the screen's scaled image, handed on from one scale to the next.
// Touching fresh pages is what a new image costs most (each page faults in once): a new image
// takes over the pages its predecessor touched, and grows in place into address space reserved
// beyond them, which can be faulted in beforehand, away from the thread that draws.
#pragma once

#include <QImage>
#include <cstddef>
#include <thread>

namespace tessarix {

class PixelBlock {
 public:
  // An RGB32 image of width x height over a block, its pixels whatever the block held: the
  // block of `previous` (which then becomes null) when that image is its block's only user and
  // the block has room, else a new block with room for `readyBytes` at least. `block` is set to
  // the image's block, which then makes `readyBytes` ready (see makeReady).
  static QImage makeImage(int width, int height, QImage& previous, PixelBlock*& block,
                          size_t readyBytes = 0);
  // Faults in the block's memory up to `bytes` (as far as its room goes) on a worker thread,
  // so that an image growing into it later finds its pages there. The pixels are unchanged.
  void makeReady(size_t bytes);
  // The bytes the block holds: the most its images have taken, or what was made ready.
  size_t bytes() const { return used_ > ready_ ? used_ : ready_; }

 private:
  PixelBlock(unsigned char* data, size_t reserved) : data_(data), reserved_(reserved) {}
  ~PixelBlock();
  bool grow(size_t bytes);
  static void release(void* block);

  unsigned char* data_;
  size_t reserved_;        // address space held, no memory until written
  size_t committed_ = 0;   // the part open for writing, whole pages
  size_t used_ = 0;        // the most bytes an image took
  size_t ready_ = 0;       // the bytes made ready
  bool keep_ = false;      // set while the block passes from one image to the next
  std::thread readying_;   // faulting in the part made ready last
};

}  // namespace tessarix
