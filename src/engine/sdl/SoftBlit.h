#pragma once
// The software renderer's pixel loops for an unscaled copy of a 32-bit ARGB picture onto a 32-bit
// XRGB screen, giving the very bytes SDL's own blitters give for the same copy (SSE2 where the
// machine has it, four pixels a step; the same arithmetic one pixel at a time otherwise).
#include <cstdint>

namespace engine::softblit {

// Rows of pixels: `w` x `h`, each row `pitch` bytes after the previous one.
struct Pixels {
  uint32_t* data = nullptr;
  int pitch = 0;
};
struct ConstPixels {
  const uint32_t* data = nullptr;
  int pitch = 0;
};

// A copy without blending: the colour bytes of each source pixel, the screen's unused byte 0.
void copyOpaque(ConstPixels src, Pixels dst, int w, int h);
// Per-pixel alpha blending: alpha 0 leaves the screen pixel, 255 copies the source pixel, else each
// byte is (s * a >> 8) + (d * (255 - a) >> 8) (the alpha byte with 255 for a).
void blendPixelAlpha(ConstPixels src, Pixels dst, int w, int h);
// The same, eight pixels a step (AVX2) only when `wide` and the machine has it (blendPixelAlpha
// asks the machine; a test checks both ways on one machine).
void blendPixelAlphaIn(ConstPixels src, Pixels dst, int w, int h, bool wide);
// Blending of a tinted or faded picture: the source colour is times r, g, b / 255, its alpha times
// a / 255, the colour then times that alpha / 255, and the screen keeps (255 - alpha) / 255 of its
// own; every byte divided down to whole numbers; the screen's unused byte 0.
void blendModulated(ConstPixels src, Pixels dst, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// The largest opaque rectangle (alpha 255 throughout) through the picture's centre that this finds:
// per row, the opaque run through the centre column, then the run of rows that gives the largest
// area. Empty (w or h 0) when the centre pixel is not opaque.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box opaqueInside(ConstPixels src, int w, int h);

}  // namespace engine::softblit
