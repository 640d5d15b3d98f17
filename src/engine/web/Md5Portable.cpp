// MD5 (RFC 1321), our own: the browser build has no OpenSSL, and the desktop need not load it.
#include <algorithm>
#include <cstring>

#include "engine/net/Md5.h"

namespace engine {

// h carries the running digest from block to block. block holds the blockUsed bytes still waiting
// for compress, and between calls to update blockUsed stays below 64.
struct Md5::State {
  std::uint32_t h[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
  std::uint8_t block[64] = {};
  std::size_t blockUsed = 0;
  std::uint64_t totalBytes = 0;

  // Mixes one block into h; p must point to 64 readable bytes.
  void compress(const std::uint8_t* p) {
    static const std::uint32_t k[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static const int r[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::uint32_t w[16];
    // Words are built low byte first by shifts, so the result does not depend on the machine's
    // byte order or on p's alignment: bytes 01 02 00 00 give 0x201.
    for (int i = 0; i < 16; ++i)
      w[i] = std::uint32_t(p[4 * i]) | std::uint32_t(p[4 * i + 1]) << 8 | std::uint32_t(p[4 * i + 2]) << 16 |
             std::uint32_t(p[4 * i + 3]) << 24;
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    // Four rounds of 16 steps, each with its own mixing function f and its own order g of the
    // message words; step 17, for example, reads word (5 * 17 + 1) % 16 = 6.
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      if (i < 16) f = (b & c) | (~b & d), g = i;
      else if (i < 32) f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
      else if (i < 48) f = b ^ c ^ d, g = (3 * i + 5) % 16;
      else f = c ^ (b | ~d), g = (7 * i) % 16;
      std::uint32_t t = a + f + k[i] + w[g];
      // t has already taken the old a, and c must receive b before b changes. The shifts in r run
      // from 4 to 23, so 32 - r[i] stays a valid shift count.
      a = d, d = c, c = b;
      b += (t << r[i]) | (t >> (32 - r[i]));
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d;
  }
};

Md5::Md5() : state_(std::make_unique<State>()) {}

Md5::~Md5() = default;

void Md5::update(const void* data, std::size_t size) {
  State& s = *state_;
  const auto* p = static_cast<const std::uint8_t*>(data);
  s.totalBytes += size;
  while (size > 0) {
    // Fills the block at most to its end: with 60 bytes waiting and 10 given, 4 complete the block
    // and 6 start the next.
    std::size_t take = std::min(size, sizeof s.block - s.blockUsed);
    std::memcpy(s.block + s.blockUsed, p, take);
    s.blockUsed += take, p += take, size -= take;
    if (s.blockUsed == sizeof s.block) s.compress(s.block), s.blockUsed = 0;
  }
}

// Padding goes through update and changes the state, so call this once, after the last update.
std::string Md5::hex() {
  State& s = *state_;
  // Taken before the padding, because update adds the padding bytes to totalBytes too.
  std::uint64_t bits = s.totalBytes * 8;
  const std::uint8_t one = 0x80, zero = 0;
  // Zeros run until 8 bytes are left for the length. If the marker lands past byte 56, they fill
  // this block, which is compressed, and go on into the next.
  update(&one, 1);
  while (s.blockUsed != 56) update(&zero, 1);
  std::uint8_t length[8];
  for (int i = 0; i < 8; ++i) length[i] = std::uint8_t(bits >> (8 * i));
  // These 8 bytes complete the block, so the last compress has run before h is read.
  update(length, 8);
  std::array<std::uint8_t, 16> digest{};
  // Each word is written low byte first: 0x67452301 would give 01 23 45 67.
  for (int i = 0; i < 16; ++i) digest[i] = std::uint8_t(s.h[i / 4] >> (8 * (i % 4)));
  return md5Hex(digest);
}

}  // namespace engine
