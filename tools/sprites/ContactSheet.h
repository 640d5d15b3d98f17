#pragma once
// The contact sheet of the built sprites: every picture in a grid cell with its name and pixel size
// under it, split into pages when the grid grows too tall. Pure layout: turns sprite sizes into draw
// lists; the tool draws them offscreen.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalog.h"

struct ContactSheetOptions {
  int columns = 10;
  int cell = 170;           // square cell for the picture, pixels
  int label = 40;           // height of the two text lines under a cell
  int maxPageHeight = 4000; // a page never grows taller than this (at least one row per page)
  std::vector<std::string> prefixes;  // keep only names starting with one of these (all when empty)
};

// The sprites of the catalog that pass the prefix filter, sorted.
std::vector<std::string> ContactSheetNames(const engine::SpriteCatalog& catalog, const ContactSheetOptions& o);

// Rows of cells that fit on one page.
int ContactSheetRowsPerPage(const ContactSheetOptions& o);

// One draw list per page: a backdrop, then for each sprite a tile, the picture scaled down to fit its
// cell (never up), its name and "W×H" under it.
std::vector<engine::DrawList> ContactSheetPages(const engine::SpriteCatalog& catalog,
                                                const std::vector<std::string>& names,
                                                const ContactSheetOptions& o);

// The file of page i of n: OUT itself when there is one page, else OUT's stem + "_i" + its extension.
std::string ContactSheetPagePath(const std::string& out, int page, int pages);
