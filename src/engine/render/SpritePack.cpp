/*
 * Writes and reads the pack's index and unpacks single pictures. encodeIndex and readIndex mirror
 * each other field by field, so a change of order or width in one needs the same in the other.
 * decodePixels takes one entry and an open file, seeks to the entry's block and hands the
 * compressed bytes to the LZ4 decoder.
 */
#include "engine/render/SpritePack.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/render/Lz4Block.h"

namespace engine::SpritePack {

namespace fs = std::filesystem;

namespace {
// Checked before the entries are allocated, so a damaged count cannot ask for a huge vector.
constexpr uint32_t kMaxSprites = 1u << 16;
constexpr int kMaxSide = 1 << 14;

// Appends the low byte first whatever the machine's byte order: 1080 in 4 bytes becomes 38 04 00
// 00 (hex).
void put(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// Reads little-endian fields from the index bytes; every read past the end fails.
struct Reader {
  const std::string& bytes;
  size_t at = 0;
  bool get(uint64_t& v, int n) {
    // Subtracting keeps the test free of overflow, but needs at to stay within the size, which
    // this check preserves.
    if (bytes.size() - at < size_t(n)) return false;
    v = 0;
    // The uint8_t step stops a signed char of 0x80 or more from spreading its sign into the higher
    // bytes.
    for (int i = 0; i < n; ++i) v |= uint64_t(uint8_t(bytes[at + size_t(i)])) << (8 * i);
    at += size_t(n);
    return true;
  }
};
}  // namespace

std::string encodeIndex(const std::vector<SpritePackEntry>& entries) {
  std::string out(kMagic, sizeof kMagic);
  put(out, entries.size(), 4);
  for (const SpritePackEntry& e : entries) {
    // The length is stored in one byte, so a longer name is cut to 255.
    const std::string name = e.name.substr(0, 255);
    put(out, name.size(), 1);
    out += name;
    put(out, uint32_t(e.width), 4);
    put(out, uint32_t(e.height), 4);
    put(out, e.alpha ? 1 : 0, 1);
    put(out, e.offset, 8);
    put(out, e.size, 4);
  }
  return out;
}

std::optional<std::vector<SpritePackEntry>> readIndex(const fs::path& file, std::string& error) {
  std::error_code ec;
  const uintmax_t fileSize = fs::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // The index is small; read up to its largest possible size, at most the file.
  std::string bytes(std::min<uintmax_t>(fileSize, 12 + uintmax_t(kMaxSprites) * 282), '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  Reader r{bytes};
  uint64_t count = 0;
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    error = file.string() + " is not a sprite pack";
    return std::nullopt;
  }
  r.at = sizeof kMagic;
  if (!r.get(count, 4) || count > kMaxSprites) {
    error = file.string() + ": bad sprite count";
    return std::nullopt;
  }
  std::vector<SpritePackEntry> entries(count);
  for (SpritePackEntry& e : entries) {
    uint64_t len = 0, w = 0, h = 0, flags = 0, size = 0;
    bool ok = r.get(len, 1) && bytes.size() - r.at >= len;
    if (ok) {
      e.name = bytes.substr(r.at, len);
      r.at += len;
    }
    ok = ok && r.get(w, 4) && r.get(h, 4) && r.get(flags, 1) && r.get(e.offset, 8) && r.get(size, 4);
    // The offset is tested first so that fileSize - e.offset cannot wrap. In a file of 1000 bytes,
    // offset 900 passes with size 100 and fails with 101.
    if (!ok || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || e.offset > fileSize || size > fileSize - e.offset) {
      error = file.string() + ": damaged index";
      return std::nullopt;
    }
    e.width = int(w);
    e.height = int(h);
    e.alpha = (flags & 1) != 0;
    e.size = uint32_t(size);
  }
  return entries;
}

bool decodePixels(std::FILE* pack, const SpritePackEntry& e, std::vector<uint8_t>& scratch, uint32_t* out) {
  if (!pack || e.width <= 0 || e.height <= 0) return false;
  scratch.resize(e.size);
  if (std::fseek(pack, long(e.offset), SEEK_SET) != 0 || std::fread(scratch.data(), 1, e.size, pack) != e.size)
    return false;
  // out must have room for width * height words; a 100 x 50 picture decodes to 20000 bytes.
  return decodeLz4Block(scratch.data(), e.size, reinterpret_cast<uint8_t*>(out), size_t(e.width) * size_t(e.height) * 4);
}

}  // namespace engine::SpritePack
