/*
 * Checks which interface element lies under a point and who receives a press: the interface or the
 * game behind it. The ray tests ask UiRaycast directly and need no frame. The routing tests send
 * presses and releases through the HeadlessRunner, and a frame must run before UiSystem has
 * handled them. The ClickOverUI tests ask the same question through its shared Instance, and the
 * last test fixes the order in which canvases are listed.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Behaviour.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"
#include "fx/ClickOverUI.h"

using namespace engine;
using uitest::makeCanvas;
using uitest::makeElement;

namespace {

// The same size as the default canvas reference, so one canvas unit is one pixel and the centre is
// 540, 960.
constexpr Vec2 kScreen{1080, 1920};

// Stands in for the board: counts the presses that reach it.
class BoardProbe : public Behaviour {
 public:
  int presses = 0;
  // Counts only on the frame the pointer goes down, and only if the interface has not taken the
  // press. UiSystem must therefore have handled the input before this runs.
  void update() override {
    if (engine().input().pointerDown() && !engine().input().pressConsumedByUI()) ++presses;
  }
};

// The back panel covers x 240 to 840 and y 660 to 1260; the front one covers x 440 to 640 and y
// 860 to 1060. The screen centre hits both, and 100, 100 hits neither.
struct Fixture {
  Engine e;
  HeadlessRunner runner{e, kScreen};
  GameObject* canvas;
  GameObject* back;    // a big panel
  GameObject* front;   // a smaller panel drawn over it
  Fixture() {
    e.addSystem<UiSystem>(e);
    canvas = makeCanvas(e);
    back = makeElement(e, "Back", canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {600, 600});
    front = makeElement(e, "Front", back, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
  }
};

TEST(UiRaycast, TopmostFirstAndSkipsHiddenAndNonTargets) {
  Fixture f;
  auto hits = UiRaycast::raycastAll(f.e, {540, 960}, kScreen);
  ASSERT_EQ(hits.size(), 2u);
  // A child is drawn over its parent, so it comes first.
  EXPECT_EQ(hits[0], f.front);
  EXPECT_EQ(hits[1], f.back);

  f.front->getComponent<Image>()->raycastTarget = false;
  hits = UiRaycast::raycastAll(f.e, {540, 960}, kScreen);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], f.back);

  f.back->setActive(false);  // hides its child too
  EXPECT_TRUE(UiRaycast::raycastAll(f.e, {540, 960}, kScreen).empty());
}

TEST(UiRaycast, InvisibleButTargetedImageStillCatches) {
  Fixture f;
  // Alpha does not matter for hits; only raycastTarget takes an image out.
  f.front->getComponent<Image>()->color.a = 0;
  auto hits = UiRaycast::raycastAll(f.e, {540, 960}, kScreen);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0], f.front);
}

TEST(UiRaycast, MaskClipsChildrenAndGroupsCanBlockRaycasts) {
  Fixture f;
  f.back->addComponent<Mask>();
  // This child covers x 740 to 940, but the mask on the back panel ends at 840. The point at 890
  // is therefore clipped away, while 790 lies in both.
  GameObject* outside = makeElement(f.e, "Outside", f.back, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {300, 0}, {200, 200});
  auto hits = UiRaycast::raycastAll(f.e, {540 + 350, 960}, kScreen);  // on it, but outside the mask
  EXPECT_TRUE(hits.empty());
  hits = UiRaycast::raycastAll(f.e, {540 + 250, 960}, kScreen);  // on it, inside the mask
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0], outside);

  // The group sits on the back panel and takes its children out of the hits as well.
  f.back->addComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(UiRaycast::raycastAll(f.e, {540, 960}, kScreen).empty());
}

TEST(UiRaycast, LaterCanvasIsOnTop) {
  Fixture f;
  GameObject* dialog = makeCanvas(f.e);
  dialog->getComponent<Canvas>()->sortingOrder = 5;
  // Anchored to all four corners with no extra size, it fills the screen. Its canvas has the
  // higher sorting order, so it comes before both panels.
  GameObject* cover = makeElement(f.e, "Cover", dialog, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
  auto hits = UiRaycast::raycastAll(f.e, {540, 960}, kScreen);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0], cover);
}

TEST(PointerRouting, PressOnButtonIsTakenByTheInterfaceAndClicks) {
  Fixture f;
  auto* button = f.front->addComponent<Button>();
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  auto* board = f.e.createObject("Board")->addComponent<BoardProbe>();

  // Press and release go in separate frames, so the held state can be seen between them. The click
  // comes with the release.
  f.runner.press({540, 960});
  f.runner.runFrames(1);
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(board->presses, 0);
  f.runner.release({540, 960});
  f.runner.runFrames(1);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 1);

  f.runner.tap({100, 100});  // empty screen: the board gets it
  EXPECT_EQ(board->presses, 1);
  EXPECT_EQ(clicks, 1);
}

TEST(PointerRouting, ReleaseAwayFromTheButtonOrOnADisabledOneDoesNotClick) {
  Fixture f;
  auto* button = f.front->addComponent<Button>();
  f.runner.press({540, 960});
  f.runner.runFrames(1);
  f.runner.release({100, 100});
  f.runner.runFrames(1);
  EXPECT_EQ(button->clickCount(), 0);

  button->interactable = false;
  f.runner.tap({540, 960});
  EXPECT_EQ(button->clickCount(), 0);

  // The button itself is switched on again, so only the group on its parent can stop the click
  // now.
  button->interactable = true;
  f.back->addComponent<CanvasGroup>()->interactable = false;
  f.runner.tap({540, 960});
  EXPECT_EQ(button->clickCount(), 0);
}

TEST(PointerRouting, PressOnATextChildReachesTheButtonAbove) {
  Fixture f;
  auto* button = f.front->addComponent<Button>();
  GameObject* label = makeElement(f.e, "Label", f.front, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, false);
  auto* text = label->addComponent<Text>();
  text->text = "Play";
  text->raycastTarget = true;
  // With the front image out of the way, the label's text is the only hit in front of the back
  // panel. The label has no Button, so the press has to go up to its parent to click.
  f.front->getComponent<Image>()->raycastTarget = false;
  f.runner.tap({540, 960});
  EXPECT_EQ(button->clickCount(), 1);
}

TEST(ClickOverUI, AllThreeFormsSeeTheInterface) {
  Fixture f;
  f.e.createObject("ClickOverUI")->addComponent<ClickOverUI>();
  ASSERT_NE(ClickOverUI::Instance, nullptr);
  ClickOverUI& c = *ClickOverUI::Instance;
  // The forms take a screen point, a canvas with a point, or a pointer id. The first two work
  // without any frame.
  EXPECT_TRUE(c.IsPointerOverUIObject(Vec2{540, 960}));
  EXPECT_FALSE(c.IsPointerOverUIObject(Vec2{50, 50}));
  auto* canvas = f.canvas->getComponent<Canvas>();
  EXPECT_TRUE(c.IsPointerOverUIObject(canvas, Vec2{540, 960}));
  EXPECT_FALSE(c.IsPointerOverUIObject(canvas, Vec2{50, 50}));

  f.runner.press({540, 960});
  f.runner.runFrames(1);
  // The form with an id uses the pointer's current position, so the press and the later move each
  // need a frame before the question is asked.
  EXPECT_TRUE(c.IsPointerOverUIObject(0));
  f.runner.move({50, 50});
  f.runner.runFrames(1);
  EXPECT_FALSE(c.IsPointerOverUIObject(0));
  f.runner.release({50, 50});
  f.runner.runFrames(1);
}

TEST(ClickOverUI, InstanceClearsWhenDestroyed) {
  Engine e;
  GameObject* o = e.createObject("ClickOverUI");
  o->addComponent<ClickOverUI>();
  EXPECT_NE(ClickOverUI::Instance, nullptr);
  e.destroy(o);
  // The destroyed object is gone only after a frame has run.
  e.runFrames(1);
  EXPECT_EQ(ClickOverUI::Instance, nullptr);
}

}  // namespace

TEST(UiCanvases, OrderedBySortingOrderThenByPlaceInTheScene) {
  Engine e;
  // Made in one order, placed in another: a canvas under a later root, one switched off, one nested.
  GameObject* second = e.createObject("Second");
  GameObject* first = makeCanvas(e);
  GameObject* late = makeCanvas(e);
  late->getComponent<Canvas>()->sortingOrder = -1;
  GameObject* hidden = makeCanvas(e);
  hidden->setActive(false);
  GameObject* under = e.createObject("Under", second);
  under->addComponent<Canvas>();
  GameObject* nested = e.createObject("Nested", first);
  nested->addComponent<Canvas>();
  std::vector<Canvas*> got = UiRaycast::canvases(e);
  // Order -1 comes first. The other two share an order, and Second was created before the first
  // canvas, so the canvas under it precedes it. The switched-off canvas and the one nested in
  // another are not listed.
  std::vector<Canvas*> want = {late->getComponent<Canvas>(), under->getComponent<Canvas>(),
                               first->getComponent<Canvas>()};
  EXPECT_EQ(got, want);
  // Removes the child canvas together with its root at once, with no frame in between.
  e.destroyImmediate(second);
  want = {late->getComponent<Canvas>(), first->getComponent<Canvas>()};
  EXPECT_EQ(UiRaycast::canvases(e), want) << "a canvas leaves the list with its object";
}
