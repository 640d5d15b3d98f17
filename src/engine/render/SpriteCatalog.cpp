/*
 * Builds a table from sprite name to pixel size and picture location, which the lookups then read.
 * load gathers the names first, then the pack's index, and takes each size from the pack entry if
 * there is one, else from the PNG header. Both routes store through add. A pointer from find
 * survives later additions, since unordered_map does not move its elements, but adding the same
 * name again overwrites what it points to.
 */
#include "engine/render/SpriteCatalog.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpritePack.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::pair<int, int>> SpriteCatalog::readPngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSig, kSig + 8, h)) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  // The casts come before the shifts because a byte of 0x80 or more would overflow a signed int at
  // << 24. Bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
  auto be32 = [&](int at) {
    return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | uint32_t(h[at + 3]);
  };
  uint32_t w = be32(16), hh = be32(20);
  if (w == 0 || hh == 0 || w > 1u << 16 || hh > 1u << 16) return std::nullopt;
  return std::make_pair(int(w), int(hh));
}

bool SpriteCatalog::load(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Log::error("Sprites folder not found: " + dir.string());
    return false;
  }
  folder_ = dir;
  std::vector<std::string> names;
  std::ifstream index(dir / "sprites.txt");
  if (index) {
    std::string line;
    while (std::getline(index, line)) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      // The trimming comes first, so a line of only spaces counts as blank here.
      if (!line.empty()) names.push_back(line);
    }
  } else {
    for (auto& e : fs::directory_iterator(dir, ec))
      if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
  }
  std::unordered_map<std::string, SpritePackEntry> packed;
  packFile_.clear();
  if (fs::path pack = dir / SpritePack::kFileName; fs::exists(pack, ec)) {
    std::string error;
    if (auto entries = SpritePack::readIndex(pack, error)) {
      packFile_ = pack;
      // With a repeated name the first entry stays, as emplace does not replace.
      for (SpritePackEntry& e : *entries) packed.emplace(e.name, std::move(e));
    } else {
      Log::warning("Sprite pack left unused: " + error);
    }
  }
  int missing = 0;
  for (auto& n : names) {
    fs::path file = dir / (n + ".png");
    if (auto it = packed.find(n); it != packed.end()) {
      const SpritePackEntry& e = it->second;
      add(n, e.width, e.height, file);
      // add writes a whole new record with packed false, so the pack fields can only be set after
      // it.
      SpriteInfo& info = sprites_[n];
      info.packed = true;
      info.alpha = e.alpha;
      info.packOffset = e.offset;
      info.packSize = e.size;
      continue;
    }
    auto size = readPngSize(file);
    if (!size) {
      // Only the first five are named: 8 missing give five warnings and then "... and 3 more".
      if (++missing <= 5) Log::warning("Sprite '" + n + "' has no readable picture at " + file.string());
      continue;
    }
    add(n, size->first, size->second, file);
  }
  if (missing > 5) Log::warning("... and " + std::to_string(missing - 5) + " more sprites without pictures");
  return true;
}

void SpriteCatalog::add(std::string name, int width, int height, fs::path file) {
  // info gets its own copy of the name, which leaves the original free to be moved into the key.
  SpriteInfo info{name, width, height, std::move(file)};
  sprites_[std::move(name)] = std::move(info);
}

const SpriteInfo* SpriteCatalog::find(std::string_view name) const {
  auto it = sprites_.find(std::string(name));
  return it == sprites_.end() ? nullptr : &it->second;
}

Vec2 SpriteCatalog::worldSize(std::string_view name) const {
  const SpriteInfo* s = find(name);
  if (!s) return {};
  return {s->width / pixelsPerUnit_, s->height / pixelsPerUnit_};
}

std::vector<std::string> SpriteCatalog::names() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (auto& [n, _] : sprites_) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
