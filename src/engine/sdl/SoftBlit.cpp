#include "engine/sdl/SoftBlit.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::softblit {

namespace {

template <class T>
T* rowOf(T* base, int pitch, int y) {
  using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) + ptrdiff_t(y) * pitch);
}

// Runs `row(s, d)` on each source row and the screen row it goes to.
template <class Row>
void eachRow(ConstPixels src, Pixels dst, int h, Row row) {
  for (int y = 0; y < h; ++y) row(rowOf(src.data, src.pitch, y), rowOf(dst.data, dst.pitch, y));
}

uint32_t blendOne(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
    uint32_t am = shift == 24 ? 255 : a;
    out |= (((sc * am) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

uint32_t div255(uint32_t x) { return x / 255; }

uint32_t modulateOne(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
  uint32_t sa = div255((s >> 24) * ma);
  uint32_t sr = div255(((s >> 16) & 0xff) * mr), sg = div255(((s >> 8) & 0xff) * mg), sb = div255((s & 0xff) * mb);
  if (sa < 255) {
    sr = div255(sr * sa);
    sg = div255(sg * sa);
    sb = div255(sb * sa);
  }
  uint32_t dr = sr + div255((255 - sa) * ((d >> 16) & 0xff));
  uint32_t dg = sg + div255((255 - sa) * ((d >> 8) & 0xff));
  uint32_t db = sb + div255((255 - sa) * (d & 0xff));
  return (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
// x / 255 for 0 <= x <= 255 * 255 in each 16-bit lane.
inline __m128i div255x(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha word copied into its four words.
inline __m128i alphaWords(__m128i px16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xff), 0xff); }

// Two pixels widened to words: the blended bytes of source s over screen d.
inline __m128i blendHalf(__m128i s, __m128i d) {
  const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
  __m128i a = alphaWords(s);
  __m128i as = _mm_or_si128(a, alphaLane);
  __m128i ad = _mm_xor_si128(a, _mm_set1_epi16(0xff));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, as), 8), _mm_srli_epi16(_mm_mullo_epi16(d, ad), 8));
}

inline __m128i modulateHalf(__m128i s, __m128i d, __m128i mod) {
  const __m128i ff = _mm_set1_epi16(0xff);
  s = div255x(_mm_mullo_epi16(s, mod));
  __m128i a = alphaWords(s);
  s = div255x(_mm_mullo_epi16(s, a));  // sa * sa / 255 in the alpha word: dropped below
  __m128i keep = _mm_sub_epi16(ff, a);
  return _mm_add_epi16(s, div255x(_mm_mullo_epi16(d, keep)));
}
#endif

}  // namespace

void copyOpaque(ConstPixels src, Pixels dst, int w, int h) {
  eachRow(src, dst, h, [&](const uint32_t* s, uint32_t* d) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i rgb = _mm_set1_epi32(0x00ffffff);
    for (; x + 4 <= w; x += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                       _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), rgb));
#endif
    for (; x < w; ++x) d[x] = s[x] & 0x00ffffff;
  });
}

void blendPixelAlpha(ConstPixels src, Pixels dst, int w, int h) {
  eachRow(src, dst, h, [&](const uint32_t* s, uint32_t* d) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    for (; x + 4 <= w; x += 4) {
      __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i sa = _mm_and_si128(sp, alpha);
      __m128i none = _mm_cmpeq_epi32(sa, zero), full = _mm_cmpeq_epi32(sa, alpha);
      int noneBits = _mm_movemask_epi8(none), fullBits = _mm_movemask_epi8(full);
      if (noneBits == 0xffff) continue;
      if (fullBits == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
        continue;
      }
      __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i lo = blendHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
      __m128i hi = blendHalf(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
      __m128i out = _mm_packus_epi16(lo, hi);
      out = _mm_or_si128(_mm_and_si128(full, sp), _mm_andnot_si128(full, out));
      out = _mm_or_si128(_mm_and_si128(none, dp), _mm_andnot_si128(none, out));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
#endif
    for (; x < w; ++x) d[x] = blendOne(s[x], d[x]);
  });
}

void blendModulated(ConstPixels src, Pixels dst, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  eachRow(src, dst, h, [&](const uint32_t* s, uint32_t* d) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod = _mm_set_epi16(a, r, g, b, a, r, g, b);
    const __m128i rgb = _mm_set1_epi32(0x00ffffff);
    for (; x + 4 <= w; x += 4) {
      __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i lo = modulateHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), mod);
      __m128i hi = modulateHalf(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), mod);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_and_si128(_mm_packus_epi16(lo, hi), rgb));
    }
#endif
    for (; x < w; ++x) d[x] = modulateOne(s[x], d[x], r, g, b, a);
  });
}

Box opaqueInside(ConstPixels src, int w, int h) {
  if (w <= 0 || h <= 0) return {};
  int cx = w / 2, cy = h / 2;
  auto opaque = [&](int x, int y) { return (rowOf(src.data, src.pitch, y)[x] >> 24) == 0xff; };
  // Each row's opaque run through the centre column, for the rows joined to the centre row.
  std::vector<int> left(h), right(h);
  if (!opaque(cx, cy)) return {};
  int top = cy, bottom = cy;  // rows top..bottom have a run
  while (top > 0 && opaque(cx, top - 1)) --top;
  while (bottom + 1 < h && opaque(cx, bottom + 1)) ++bottom;
  for (int y = top; y <= bottom; ++y) {
    const uint32_t* row = rowOf(src.data, src.pitch, y);
    int l = cx, r = cx + 1;
    while (l > 0 && (row[l - 1] >> 24) == 0xff) --l;
    while (r < w && (row[r] >> 24) == 0xff) ++r;
    left[y] = l;
    right[y] = r;
  }
  // The narrowest run from the centre row out to each row, up and down.
  std::vector<int> upL(h), upR(h), downL(h), downR(h);
  for (int y = cy, l = 0, r = w; y >= top; --y) {
    upL[y] = l = std::max(l, left[y]);
    upR[y] = r = std::min(r, right[y]);
  }
  for (int y = cy, l = 0, r = w; y <= bottom; ++y) {
    downL[y] = l = std::max(l, left[y]);
    downR[y] = r = std::min(r, right[y]);
  }
  Box best;
  long bestArea = 0;
  for (int y0 = cy; y0 >= top; --y0) {
    for (int y1 = cy; y1 <= bottom; ++y1) {
      int l = std::max(upL[y0], downL[y1]), r = std::min(upR[y0], downR[y1]);
      long area = long(r - l) * (y1 - y0 + 1);
      if (area > bestArea) {
        bestArea = area;
        best = {l, y0, r - l, y1 - y0 + 1};
      }
    }
  }
  return best;
}

}  // namespace engine::softblit
