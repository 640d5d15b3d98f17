#include "engine/render/Lz4Block.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Adds the 255-run extension bytes of a length; false when the input ends inside it.
bool extendLength(const uint8_t*& ip, const uint8_t* end, size_t& length) {
  uint8_t b;
  do {
    if (ip >= end) return false;
    b = *ip++;
    length += b;
  } while (b == 255);
  return true;
}
}  // namespace

bool decodeLz4Block(const uint8_t* src, size_t srcSize, uint8_t* dst, size_t dstSize) {
  const uint8_t* ip = src;
  const uint8_t* const ipEnd = src + srcSize;
  uint8_t* op = dst;
  uint8_t* const opEnd = dst + dstSize;
  while (ip < ipEnd) {
    const uint8_t token = *ip++;
    size_t literals = token >> 4;
    if (literals == 15 && !extendLength(ip, ipEnd, literals)) return false;
    if (literals > size_t(ipEnd - ip) || literals > size_t(opEnd - op)) return false;
    std::memcpy(op, ip, literals);
    ip += literals;
    op += literals;
    if (ip == ipEnd) break;  // the last sequence has literals only
    if (ipEnd - ip < 2) return false;
    const size_t offset = size_t(ip[0]) | (size_t(ip[1]) << 8);
    ip += 2;
    if (offset == 0 || offset > size_t(op - dst)) return false;
    size_t length = token & 15;
    if (length == 15 && !extendLength(ip, ipEnd, length)) return false;
    length += 4;
    if (length > size_t(opEnd - op)) return false;
    const uint8_t* match = op - offset;
    if (offset >= length) {
      std::memcpy(op, match, length);
      op += length;
    } else {
      // An overlapping match repeats the last `offset` bytes: copy in runs that double each time.
      while (length > 0) {
        size_t n = std::min(length, size_t(op - match));
        std::memcpy(op, match, n);
        op += n;
        length -= n;
      }
    }
  }
  return op == opEnd;
}

}  // namespace engine
