#pragma once
// Sprite names and their pixel sizes, read from the built sprites folder (<assets>/sprites/*.png and
// its sprites.txt index) without decoding any picture: the sizes come from the index of the folder's
// sprites.pack (see SpritePack.h), or from the PNG headers of sprites the pack lacks. Game code and
// headless tools use it to know the size of a sprite; the SDL backend loads the pictures lazily.
//
// World units: the art is drawn at its pixel size on the 1080x1920 reference screen, and the game's
// camera shows 2 x 7.1 units of height there, so one world unit is 1920 / 14.2 = 135.2 reference
// pixels (kPixelsPerUnit). A sprite then covers on screen exactly the pixels it was drawn with.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Reference pixels per world unit (see above).
constexpr float kPixelsPerUnit = 1920.0f / 14.2f;

struct SpriteInfo {
  std::string name;
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::filesystem::path file;
  // Where the decoded picture sits in the folder's sprite pack; packed is false without one.
  bool packed = false;
  bool alpha = true;  // the picture has an alpha channel
  uint64_t packOffset = 0;
  uint32_t packSize = 0;
};

class SpriteCatalog {
 public:
  // Reads <dir>/sprites.txt (one name a line) and, for each name, its entry in <dir>/sprites.pack or
  // else the header of <dir>/<name>.png; names with neither are logged and left out. Without an
  // index every *.png counts. False when the folder does not exist.
  bool load(const std::filesystem::path& spritesDir);
  // Adds or replaces one sprite by hand (tests, generated pictures).
  void add(std::string name, int width, int height, std::filesystem::path file = {});
  // The sprite of that name, or null.
  const SpriteInfo* find(std::string_view name) const;
  // True when the name is known.
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Size in world units of a sprite (pixel size / pixels per unit); zero for an unknown name.
  Vec2 worldSize(std::string_view name) const;
  // Every sprite name, sorted.
  std::vector<std::string> names() const;
  size_t size() const { return sprites_.size(); }
  // Pixels per world unit used by worldSize (kPixelsPerUnit unless changed).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }
  // The folder given to load().
  const std::filesystem::path& folder() const { return folder_; }
  // The sprite pack the packed sprites come from (empty when none was read).
  const std::filesystem::path& packFile() const { return packFile_; }

  // Width and height from a PNG file's header; nullopt when it is not a readable PNG.
  static std::optional<std::pair<int, int>> readPngSize(const std::filesystem::path& file);

 private:
  std::unordered_map<std::string, SpriteInfo> sprites_;
  std::filesystem::path folder_;
  std::filesystem::path packFile_;
  float pixelsPerUnit_ = kPixelsPerUnit;
};

}  // namespace engine
