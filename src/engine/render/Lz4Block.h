#pragma once
// Decompression of one LZ4 block (the format of LZ4_compress_default / LZ4_compress_HC): our own
// decoder, so the game needs no compression library at run time and the browser build reads the
// same packed sprites.
#include <cstddef>
#include <cstdint>

namespace engine {

// Decodes the block src[0, srcSize) into exactly dstSize bytes at dst; false when the block is
// malformed, would write past dst or does not fill it exactly (dst then holds garbage).
bool decodeLz4Block(const uint8_t* src, size_t srcSize, uint8_t* dst, size_t dstSize);

}  // namespace engine
