/*
 * Mixes rows of 32-bit source pixels into screen rows by plain copy, per-pixel alpha or tinted
 * alpha, and finds a solid rectangle inside a picture. The drawing functions hand a row lambda to
 * eachRow, which steps both pictures by their own pitch. Within a row the widest vector loop goes
 * first and leaves its x to the narrower ones, down to single pixels. Scalar and vector forms must
 * round alike, or a pixel's colour would depend on its column.
 */
#include "engine/sdl/SoftBlit.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// The AVX2 functions carry a target attribute and are picked at run time, so the build needs no
// AVX2 flag; the attribute and the processor check are GCC and Clang extensions.
#define PLINKORA_AVX2 1
#endif

namespace engine::softblit {

namespace {

template <class T>
T* rowOf(T* base, int pitch, int y) {
  using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
  // Pitch counts bytes, so the step is made on a byte pointer; widening y first keeps y * pitch
  // from overflowing int.
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) + ptrdiff_t(y) * pitch);
}

// Runs `row(s, d)` on each source row and the screen row it goes to.
template <class Row>
void eachRow(ConstPixels src, Pixels dst, int h, Row row) {
  for (int y = 0; y < h; ++y) row(rowOf(src.data, src.pitch, y), rowOf(dst.data, dst.pitch, y));
}

// Weights are shifted down by 8, not divided by 255, so both ends need their own return: at alpha
// 255 a byte of 255 would come out as 254. In between, source 200 at alpha 128 over screen 100
// gives (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149. The two terms add up to 254 at most, so no
// byte carries into the next.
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

// Each division truncates, so the order of steps is part of the result. An opaque source pixel
// with red 200, no tint and ma 128 over screen red 100: sa is 128, sr is 25600 / 255 = 100, the
// screen adds 12700 / 255 = 49, and the sum is 149.
uint32_t modulateOne(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
  uint32_t sa = div255((s >> 24) * ma);
  uint32_t sr = div255(((s >> 16) & 0xff) * mr), sg = div255(((s >> 8) & 0xff) * mg), sb = div255((s & 0xff) * mb);
  // At alpha 255 these steps would change nothing, which is why modulateHalf can do without the
  // branch.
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
  // Exact at both ends: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and 65025 gives (65025 + 1
  // + 254) >> 8 = 255 without leaving 16 bits.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha word copied into its four words.
inline __m128i alphaWords(__m128i px16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xff), 0xff); }

// Two pixels widened to words: the blended bytes of source s over screen d.
inline __m128i blendHalf(__m128i s, __m128i d) {
  // Arguments run from the highest word down, so 0xff lands on the two alpha words; or-ing it in
  // gives them weight 255, as blendOne does for shift 24.
  const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
  __m128i a = alphaWords(s);
  __m128i as = _mm_or_si128(a, alphaLane);
  // For a in 0..255, flipping the low eight bits is 255 - a.
  __m128i ad = _mm_xor_si128(a, _mm_set1_epi16(0xff));
  // Products reach 65025 at most, so the low 16 bits are the whole product; the top bit may be
  // set, hence the logical shift.
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, as), 8), _mm_srli_epi16(_mm_mullo_epi16(d, ad), 8));
}

// The alpha is read after the first multiplication, so it is already faded by mod, and before the
// second, which spoils the alpha word.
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
    // The bound keeps whole groups inside the row; unaligned loads and stores are used because a
    // row may start at any pixel.
    for (; x + 4 <= w; x += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                       _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), rgb));
#endif
    for (; x < w; ++x) d[x] = s[x] & 0x00ffffff;
  });
}

#if defined(PLINKORA_AVX2)
namespace {
// Eight pixels a step where the machine has AVX2: the same arithmetic as blendHalf.
__attribute__((target("avx2"))) __m256i blendHalf8(__m256i s, __m256i d) {
  const __m256i alphaLane = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
  __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
  __m256i as = _mm256_or_si256(a, alphaLane);
  __m256i ad = _mm256_xor_si256(a, _mm256_set1_epi16(0xff));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, as), 8), _mm256_srli_epi16(_mm256_mullo_epi16(d, ad), 8));
}

// The row's pixels up to a multiple of eight; returns how many it did.
__attribute__((target("avx2"))) int blendRow8(const uint32_t* s, uint32_t* d, int w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alpha = _mm256_set1_epi32(int(0xff000000u));
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    __m256i sa = _mm256_and_si256(sp, alpha);
    __m256i none = _mm256_cmpeq_epi32(sa, zero), full = _mm256_cmpeq_epi32(sa, alpha);
    // All 32 byte flags set means eight transparent pixels: the screen is neither read nor
    // written.
    if (_mm256_movemask_epi8(none) == -1) continue;
    if (_mm256_movemask_epi8(full) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sp);
      continue;
    }
    __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
    // Unpacking works within each 128-bit half; packing puts the halves back in the same order.
    __m256i lo = blendHalf8(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero));
    __m256i hi = blendHalf8(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero));
    __m256i out = _mm256_packus_epi16(lo, hi);
    // The shifted arithmetic is inexact at alpha 0 and 255, so in a mixed group those pixels are
    // taken back whole from the source or the screen.
    out = _mm256_blendv_epi8(out, sp, full);
    out = _mm256_blendv_epi8(out, dp, none);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
  }
  return x;
}

bool hasAvx2() {
  // Kept in a static, so the processor is asked once and not for every copy.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
}  // namespace
#endif

void blendPixelAlpha(ConstPixels src, Pixels dst, int w, int h) { blendPixelAlphaIn(src, dst, w, h, true); }

void blendPixelAlphaIn(ConstPixels src, Pixels dst, int w, int h, [[maybe_unused]] bool wide) {
#if defined(PLINKORA_AVX2)
  // A caller's wish for the wide loop gives way on a machine that lacks the instructions.
  wide = wide && hasAvx2();
#endif
  eachRow(src, dst, h, [&](const uint32_t* s, uint32_t* d) {
    int x = 0;
#if defined(PLINKORA_AVX2)
    // A row of 15 pixels goes 8 here, 4 in the SSE2 loop and 3 one by one.
    if (wide) x = blendRow8(s, d, w);
#endif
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
      // SSE2 has no blend by mask, so each choice is spelled out with and, andnot and or.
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
    // Highest word first: from the lowest up this reads b, g, r, a, the order of a pixel's bytes
    // once unpacked.
    const __m128i mod = _mm_set_epi16(a, r, g, b, a, r, g, b);
    const __m128i rgb = _mm_set1_epi32(0x00ffffff);
    for (; x + 4 <= w; x += 4) {
      __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i lo = modulateHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), mod);
      __m128i hi = modulateHalf(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), mod);
      // The alpha words hold a leftover sum; the mask clears it to match modulateOne's zero top
      // byte.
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
  // l and r start at the full width and only tighten, so upL and upR bound the columns opaque in
  // all rows from y to the centre.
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
  // Tries each top with each bottom. Runs [1,4), [0,5), [2,3) in three rows of width 5: the centre
  // row alone has area 5, the upper two share [1,4) for 6, all three share [2,3) for 3, so the
  // result is {1, 0, 3, 2}.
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
