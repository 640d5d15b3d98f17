/*
 * Builds the whole pack in memory and writes it in one go: an index first, then the compressed
 * pixel blocks back to back in index order. Each sprite is decoded and compressed on its own, and
 * only then are the offsets worked out, because they depend on the index size and on all earlier
 * blocks. The first sprite that fails ends the run before anything is written.
 */
#include "SpritePackWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <lz4hc.h>

#include <cstring>
#include <vector>

#include "app/TextFile.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpritePack.h"

namespace fs = std::filesystem;

namespace {
struct Packed {
  engine::SpritePackEntry entry;
  std::string block;
};

// The PNG as the game decodes it (32-bit ARGB words) compressed into one LZ4 block.
bool packOne(const engine::SpriteInfo& info, Packed& out, std::string& error) {
  SDL_Surface* loaded = IMG_Load(info.file.c_str());
  if (!loaded) {
    error = "cannot read " + info.file.string() + ": " + IMG_GetError();
    return false;
  }
  out.entry.name = info.name;
  // Must be read from the loaded surface: after the conversion below every surface has an alpha
  // mask.
  out.entry.alpha = loaded->format->Amask != 0 || SDL_HasColorKey(loaded);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    error = "cannot convert " + info.file.string() + ": " + SDL_GetError();
    return false;
  }
  out.entry.width = s->w;
  out.entry.height = s->h;
  // SDL may pad each row, so pitch can exceed width * 4. Copying row by row drops the padding and
  // leaves exactly width * height * 4 bytes.
  std::vector<char> pixels(size_t(s->w) * size_t(s->h) * 4);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(pixels.data() + size_t(y) * size_t(s->w) * 4, static_cast<const char*>(s->pixels) + y * s->pitch,
                size_t(s->w) * 4);
  SDL_FreeSurface(s);
  // Room for the worst case, since data that does not compress can grow; the block is cut to its
  // real size afterwards.
  out.block.resize(size_t(LZ4_compressBound(int(pixels.size()))));
  int n = LZ4_compress_HC(pixels.data(), out.block.data(), int(pixels.size()), int(out.block.size()),
                          LZ4HC_CLEVEL_DEFAULT);
  if (n <= 0) {
    error = "cannot compress " + info.file.string();
    return false;
  }
  out.block.resize(size_t(n));
  out.entry.size = uint32_t(n);
  return true;
}
}  // namespace

bool WriteSpritePack(const fs::path& dir, size_t& packed, std::string& error) {
  // Sprites are read from their PNGs only: an old pack in the folder is not a source.
  engine::SpriteCatalog catalog;
  if (!catalog.load(dir)) {
    error = "no sprites folder at " + dir.string();
    return false;
  }
  std::vector<Packed> sprites;
  for (const std::string& name : catalog.names()) {
    Packed p;
    if (!packOne(*catalog.find(name), p, error)) return false;
    sprites.push_back(std::move(p));
  }
  std::vector<engine::SpritePackEntry> entries;
  for (const Packed& p : sprites) entries.push_back(p.entry);
  // This first encoding only measures the index, so its size must not depend on the offset values.
  // With a 100-byte index and blocks of 30 and 50 bytes, the offsets are 100 and 130 and the file
  // ends at 180.
  uint64_t offset = engine::SpritePack::encodeIndex(entries).size();
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].offset = offset;
    offset += entries[i].size;
  }
  std::string file = engine::SpritePack::encodeIndex(entries);
  file.reserve(size_t(offset));
  for (const Packed& p : sprites) file += p.block;
  packed = sprites.size();
  return WriteTextFile((dir / engine::SpritePack::kFileName).string(), file, error);
}
