/*
 * Lays out sprite pictures as grid pages without drawing anything. Names are filtered from the
 * catalog first, then cut into page-sized runs, and each run becomes a list of fills, sprites and
 * texts in page pixels with the origin at one corner. The number of rows per page follows from the
 * height limit, so the page count is known only after layout, and the output file names depend on
 * that count.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

const Color kBackdrop = Color::rgba8(127, 143, 166);
const Color kTile = Color::rgba8(201, 211, 224);
const Color kTileLarge = Color::rgba8(214, 200, 226);  // the picture is shown smaller than drawn
const Color kName = Color::rgba8(255, 255, 255);
const Color kNameOutline = Color::rgba8(59, 42, 79);
const Color kSize = Color::rgba8(235, 240, 250);

DrawCommand fill(Vec2 center, Vec2 size, Color c) {
  DrawCommand d;
  d.kind = DrawKind::Fill;
  d.center = center;
  d.size = size;
  d.color = c;
  return d;
}

DrawCommand text(const std::string& s, Vec2 center, Vec2 box, float size, Color c) {
  DrawCommand d;
  d.kind = DrawKind::Text;
  d.text = s;
  d.font = "DejaVuSans";
  d.center = center;
  d.size = box;
  d.fontSize = size;
  d.bestFit = true;
  d.bestFitMin = 8;
  d.bestFitMax = size;
  d.color = c;
  return d;
}

}  // namespace

std::vector<std::string> ContactSheetNames(const SpriteCatalog& catalog, const ContactSheetOptions& o) {
  std::vector<std::string> out;
  for (const std::string& n : catalog.names()) {
    // rfind with start 0 can only match at the front of the name, so this is a prefix test that
    // does not search the rest. The catalog's order is kept.
    bool keep = o.prefixes.empty() ||
                std::any_of(o.prefixes.begin(), o.prefixes.end(), [&](const std::string& p) { return n.rfind(p, 0) == 0; });
    if (keep) out.push_back(n);
  }
  return out;
}

int ContactSheetRowsPerPage(const ContactSheetOptions& o) {
  // With the defaults, 4000 / (170 + 40) gives 19 rows. The floor of 1 keeps the page loop moving
  // when a single row is already taller than the limit.
  return std::max(1, o.maxPageHeight / (o.cell + o.label));
}

std::vector<DrawList> ContactSheetPages(const SpriteCatalog& catalog, const std::vector<std::string>& names,
                                        const ContactSheetOptions& o) {
  const int columns = std::max(1, o.columns);
  const int perPage = columns * ContactSheetRowsPerPage(o);
  const float cell = float(o.cell), rowHeight = float(o.cell + o.label);
  std::vector<DrawList> pages;
  for (size_t first = 0; first < names.size(); first += size_t(perPage)) {
    size_t count = std::min(names.size() - first, size_t(perPage));
    // Rounds up so that a part-filled row still gets its height: 23 sprites in 10 columns need 3
    // rows.
    int rows = int((count + columns - 1) / columns);
    DrawList page;
    page.screen = {cell * columns, rowHeight * rows};
    page.background = kBackdrop;
    for (size_t k = 0; k < count; ++k) {
      const std::string& name = names[first + k];
      const SpriteInfo* info = catalog.find(name);
      float x = cell * float(k % columns), y = rowHeight * float(k / columns);
      Vec2 mid{x + cell / 2, y + cell / 2};
      float room = cell - 10;
      int w = info ? info->width : 0, h = info ? info->height : 0;
      // The longer side decides: a 320x200 sprite in a 170 cell has room 160, so its scale is 0.5.
      // Scale 0 marks a sprite without a usable size, which gets its tile and texts but no
      // picture.
      float scale = (w > 0 && h > 0) ? std::min(1.0f, room / float(std::max(w, h))) : 0;
      page.add(fill(mid, {cell - 4, cell - 4}, scale < 1 ? kTileLarge : kTile));
      if (scale > 0) {
        DrawCommand pic;
        pic.kind = DrawKind::Sprite;
        pic.sprite = name;
        pic.center = mid;
        pic.size = {float(w) * scale, float(h) * scale};
        page.add(pic);
      }
      page.add(text(name, {mid.x, y + cell + 10}, {cell - 6, 20}, 14, kName));
      // The outline belongs to the name just added, so it must be set before the size text is
      // appended.
      page.commands.back().outlineColor = kNameOutline;
      page.commands.back().outlineWidth = 1;
      page.add(text(std::to_string(w) + "\xC3\x97" + std::to_string(h), {mid.x, y + cell + 29}, {cell - 6, 16}, 11, kSize));
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string ContactSheetPagePath(const std::string& out, int page, int pages) {
  if (pages <= 1) return out;
  std::filesystem::path p(out);
  // For page 2 of several, "a/sheet.png" becomes "a/sheet_2.png", and "a/sheet" gets ".png" added.
  std::string ext = p.has_extension() ? p.extension().string() : ".png";
  return (p.parent_path() / (p.stem().string() + "_" + std::to_string(page) + ext)).string();
}
