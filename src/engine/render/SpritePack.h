#pragma once
// The built sprites in one file, <assets>/sprites/sprites.pack beside the PNGs: each picture already
// decoded to 32-bit ARGB pixels (0xAARRGGBB words, alpha 255 where the PNG has none) and compressed
// as one LZ4 block. Loading a sprite is then one read and a fast decompression instead of PNG
// inflating, unfiltering and a pixel format conversion. `plinkora-sprites pack` writes it at build.
//
// Layout (little-endian): "PLKSPRT1", u32 count, then per sprite u8 name length, the name, u32 width,
// u32 height, u8 flags (1: the PNG has an alpha channel), u64 offset of its block from the start of
// the file, u32 block size; the blocks follow the index.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SpritePackEntry {
  std::string name;
  int width = 0;
  int height = 0;
  bool alpha = true;     // the PNG had an alpha channel (else every pixel's alpha is 255)
  uint64_t offset = 0;   // of the block, from the start of the file
  uint32_t size = 0;     // of the block
};

namespace SpritePack {

inline constexpr const char* kFileName = "sprites.pack";
inline constexpr char kMagic[8] = {'P', 'L', 'K', 'S', 'P', 'R', 'T', '1'};

// The index of a pack file; nullopt (with the reason in error) when it is missing, not a pack or
// its index runs past the end of the file.
std::optional<std::vector<SpritePackEntry>> readIndex(const std::filesystem::path& file, std::string& error);
// The index bytes for these entries, as readIndex reads them.
std::string encodeIndex(const std::vector<SpritePackEntry>& entries);
// Reads an entry's block from an open pack into scratch and decompresses it into out (width x height
// words); false when the read fails or the block does not decode to exactly that size.
bool decodePixels(std::FILE* pack, const SpritePackEntry& entry, std::vector<uint8_t>& scratch, uint32_t* out);

}  // namespace SpritePack
}  // namespace engine
