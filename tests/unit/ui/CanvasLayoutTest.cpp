/*
 * Checks where interface elements land on the screen, from anchors, pivot, position and size
 * through the canvas scale to a pixel rectangle. Each layout test builds a canvas and elements
 * with the helpers from UiTestScene.h and asks CanvasLayout for the final rectangle, without
 * running a frame. Element positions use y up, while the resulting rectangles use y down from the
 * top of the screen. The scaler and slider tests cover the two other inputs to a rectangle: the
 * canvas scale and the fill fraction.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Slider.h"

#include <cmath>

using namespace engine;
using uitest::makeCanvas;
using uitest::makeElement;

namespace {

// The small tolerance absorbs float rounding from scaling.
void expectRect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

// The size is added to the span between the anchors. For "stretch with margins", the 1080x1920
// canvas with size -100, -200 leaves 980x1720 units, which is 490x860 pixels at half scale,
// starting at 25, 50.
struct LayoutCase {
  const char* what;
  Vec2 screen;
  Vec2 amin, amax, pivot, pos, size;
  Rect want;  // screen pixels, y down
};

class CanvasLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CanvasLayoutTable, PlacesElementWhereAnchorsAndPivotSay) {
  const LayoutCase& c = GetParam();
  Engine e;
  e.input().setScreenSize(c.screen);
  GameObject* canvas = makeCanvas(e, {1080, 1920}, 0);  // match width: canvas is 1080 wide
  GameObject* el = makeElement(e, "El", canvas, c.amin, c.amax, c.pivot, c.pos, c.size);
  expectRect(CanvasLayout::screenRectOf(*el, c.screen), c.want);
}

// At 1080x1920 one canvas unit is one pixel; at 540x960 half a pixel; at 540x1200 (taller) half too,
// with the canvas 2400 units high.
INSTANTIATE_TEST_SUITE_P(
    Anchors, CanvasLayoutTable,
    ::testing::Values(
        LayoutCase{"centre", {1080, 1920}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        LayoutCase{"centre half", {540, 960}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        LayoutCase{"top pivot", {1080, 1920}, {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -120}, {900, 600}, {90, 120, 900, 600}},
        LayoutCase{"top pivot half", {540, 960}, {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -120}, {900, 600}, {45, 60, 450, 300}},
        LayoutCase{"bottom left", {1080, 1920}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 1850, 100, 50}},
        LayoutCase{"stretch with margins", {540, 960}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200},
                   {25, 50, 490, 860}},
        LayoutCase{"top bar on a tall screen", {540, 1200}, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 240},
                   {0, 0, 540, 120}},
        LayoutCase{"bottom on a tall screen", {540, 1200}, {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 50}, {360, 140},
                   {180, 1105, 180, 70}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "centre half" becomes
      // centre_half. Names must also stay unique after this.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(CanvasLayout, ChildIsPlacedInsideItsParentAndScaledAboutThePivot) {
  Engine e;
  Vec2 screen{1080, 1920};
  GameObject* canvas = makeCanvas(e);
  GameObject* panel = makeElement(e, "Panel", canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400});
  GameObject* child = makeElement(e, "Child", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
  // The panel covers x 340 to 740 and starts at y 760. The child hangs from its top right corner,
  // so it starts at 740 - 100 = 640.
  expectRect(CanvasLayout::screenRectOf(*child, screen), {640, 760, 100, 100});
  panel->setLocalScale({0.5f, 0.5f, 1});
  expectRect(CanvasLayout::screenRectOf(*panel, screen), {440, 860, 200, 200});
  // At half scale the panel shrinks about its centre to x 440 to 640, y 860 to 1060. The child
  // halves too and keeps to the corner: 640 - 50 = 590.
  expectRect(CanvasLayout::screenRectOf(*child, screen), {590, 860, 50, 50});
}

TEST(CanvasLayout, LocalPositionShiftsInCanvasUnits) {
  Engine e;
  GameObject* canvas = makeCanvas(e);
  GameObject* el = makeElement(e, "El", canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100});
  el->setLocalPosition({50, 100, 0});
  // The scale is one half, so 50 units right is 25 pixels, and 100 units up takes 50 pixels off y.
  expectRect(CanvasLayout::screenRectOf(*el, {540, 960}), {(540 - 50) / 2.0f + 25, (960 - 50) / 2.0f - 50, 50, 50});
}

struct MatchCase {
  Vec2 screen;
  float match;
  float want;
};

TEST(CanvasScaler, MatchBlendsWidthAndHeightInLogSpace) {
  // The logarithms of the width and height ratios are blended by match, then raised back.
  // 1080x2400 has ratios 1 and 1.25, so match 0.25 gives 1.25 to the power 0.25, about 1.057.
  // Match 0 uses the width alone and 1 the height alone.
  const MatchCase cases[] = {
      {{1080, 1920}, 0, 1},       {{540, 960}, 1, 0.5f},      {{540, 1200}, 0, 0.5f},
      {{540, 1200}, 1, 0.625f},   {{1080, 2400}, 0.25f, 1.0f * std::exp2(0.25f * std::log2(1.25f))},
      {{1440, 1920}, 1, 1},       {{1440, 1920}, 0, 4.0f / 3},
  };
  for (const MatchCase& c : cases) {
    CanvasScaler s;
    s.referenceResolution = {1080, 1920};
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.scaleFactor(c.screen), c.want, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(Slider, FillSpansTheValueFraction) {
  Engine e;
  GameObject* canvas = makeCanvas(e);
  // The pivot sits on the left edge, so the bar starts at 540 - 300 = 240 and is 600 wide.
  GameObject* bar = makeElement(e, "Bar", canvas, {.5f, .5f}, {.5f, .5f}, {0, .5f}, {-300, 0}, {600, 40});
  GameObject* fill = makeElement(e, "Fill", bar, {0, 0}, {1, 1}, {0, .5f}, {0, 0}, {0, 0});
  auto* slider = bar->addComponent<Slider>();
  slider->maxValue = 200;
  slider->fillRectPath = "Fill";
  slider->setValue(50);
  // 50 of 200 is a quarter, and a quarter of 600 is 150. The left edge does not move.
  expectRect(CanvasLayout::screenRectOf(*fill, {1080, 1920}), {240, 940, 150, 40});
  slider->setValue(500);  // clamped to the maximum
  expectRect(CanvasLayout::screenRectOf(*fill, {1080, 1920}), {240, 940, 600, 40});
}

}  // namespace
