/*
 * Checks how a sprite catalog is laid out as contact sheet pages. Names are first picked from the
 * catalog, then turned into one draw list per page, and the tests count and measure the commands
 * in those lists without rendering anything. File naming for the pages is tested separately.
 */
#include "ContactSheet.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

size_t countKind(const DrawList& l, DrawKind k) {
  size_t n = 0;
  for (const DrawCommand& c : l.commands) n += c.kind == k;
  return n;
}

}  // namespace

TEST(ContactSheet, PagesSplitTallSheetsAndKeepEverySpriteOnce) {
  SpriteCatalog catalog;
  // Numbers are padded to two digits so that name order equals number order, which makes ball_24
  // the last sprite.
  for (int i = 0; i < 25; ++i) catalog.add("ball_" + std::string(i < 10 ? "0" : "") + std::to_string(i), 98, 98);
  catalog.add("background", 1080, 1920);
  ContactSheetOptions o;
  o.columns = 4;
  // The 5 extra units are too few for a fourth row, and the page height expected below drops them.
  // Four columns by three rows give 12 sprites a page.
  o.maxPageHeight = 3 * (o.cell + o.label) + 5;  // three rows a page
  o.prefixes = {"ball_"};
  std::vector<std::string> names = ContactSheetNames(catalog, o);
  ASSERT_EQ(names.size(), 25u);
  std::vector<DrawList> pages = ContactSheetPages(catalog, names, o);
  ASSERT_EQ(pages.size(), 3u);  // 12 + 12 + 1
  EXPECT_EQ(countKind(pages[0], DrawKind::Sprite), 12u);
  EXPECT_EQ(countKind(pages[2], DrawKind::Sprite), 1u);
  EXPECT_EQ(countKind(pages[2], DrawKind::Text), 2u);  // name and size
  EXPECT_EQ(pages[0].screen.x, 4.0f * o.cell);
  EXPECT_EQ(pages[0].screen.y, 3.0f * (o.cell + o.label));
  EXPECT_EQ(pages[2].screen.y, 1.0f * (o.cell + o.label));
  EXPECT_EQ(pages[2].commands[1].sprite, "ball_24");
}

TEST(ContactSheet, PicturesShrinkToTheirCellButNeverGrow) {
  SpriteCatalog catalog;
  catalog.add("background", 1080, 1920);
  catalog.add("star_flash", 64, 64);
  ContactSheetOptions o;
  std::vector<DrawList> pages = ContactSheetPages(catalog, ContactSheetNames(catalog, o), o);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<const DrawCommand*> pics;
  for (const DrawCommand& c : pages[0].commands)
    if (c.kind == DrawKind::Sprite) pics.push_back(&c);
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0]->sprite, "background");
  EXPECT_LE(pics[0]->size.y, float(o.cell));
  // Both sides must shrink by the same factor, keeping the ratio at 0.5625.
  EXPECT_NEAR(pics[0]->size.x / pics[0]->size.y, 1080.0f / 1920.0f, 1e-3);
  EXPECT_EQ(pics[1]->size.x, 64.0f);
  EXPECT_EQ(pics[1]->size.y, 64.0f);
}

// The number goes before the extension, or at the end when there is none.
TEST(ContactSheet, PageFilesAreNumberedOnlyWhenThereAreSeveral) {
  EXPECT_EQ(ContactSheetPagePath("out/sheet.png", 0, 1), "out/sheet.png");
  EXPECT_EQ(ContactSheetPagePath("out/sheet.png", 0, 2), "out/sheet_0.png");
  EXPECT_EQ(ContactSheetPagePath("out/sheet.png", 1, 2), "out/sheet_1.png");
  EXPECT_EQ(ContactSheetPagePath("sheet", 3, 4), "sheet_3.png");
}
