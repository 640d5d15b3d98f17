/*
 * Builds draw lists from small scenes and checks the order, place, size, turn, flip and clipping
 * of their commands. A shared fixture holds an engine with one camera, a catalog of sprite sizes,
 * the sorting layers and the builder that uses them. Tests add objects, build a list and read
 * either its commands or just the sprite names. Canvas images reach the list through a pass
 * installed on the builder. Commands are in screen pixels with y down, while world objects use
 * units with y up.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct Scene {
  Engine e;
  SpriteCatalog catalog;
  SortingLayers layers;
  // Declared after the catalog and the layers, because members are initialised in order of
  // declaration and the builder is constructed from both.
  DrawListBuilder builder{catalog, layers};
  Vec2 screen{1080, 1920};
  Scene() {
    catalog.add("ball", 98, 98);
    catalog.add("wide", 200, 100);
    GameObject* cam = e.createObject("Main Camera");
    cam->setLocalPosition({0, 0, -10});
    cam->addComponent<Camera>()->orthographicSize = 7.1f;
    CanvasDrawPass::install(builder);
  }
  // The name goes to the object only; the renderer shows ball until the caller sets another
  // sprite.
  SpriteRenderer* sprite(const char* name, const char* layer, int order, Vec3 pos = {}) {
    GameObject* o = e.createObject(name);
    o->setLocalPosition(pos);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = "ball";
    r->sortingLayer = layer;
    r->orderInLayer = order;
    return r;
  }
  // Builds a new list and reduces it to names, first drawn first. A command that is not a sprite
  // appears as "fill".
  std::vector<std::string> order() {
    DrawList list;
    builder.build(e, screen, list);
    std::vector<std::string> names;
    for (auto& c : list.commands) names.push_back(c.kind == DrawKind::Sprite ? c.sprite : "fill");
    return names;
  }
};

TEST(DrawList, SortsByLayerThenOrderThenDistanceThenHierarchy) {
  Scene s;
  s.sprite("a", "UI layer", 0)->sprite = "a";
  s.sprite("b", "Default", 5)->sprite = "b";
  s.sprite("c", "Ball", -3)->sprite = "c";
  s.sprite("d", "Default", 5, {0, 0, 2})->sprite = "d";  // farther: before b
  s.sprite("e", "Ball", -3)->sprite = "e";                // same key as c: after it
  s.sprite("f", "Unknown layer", 6)->sprite = "f";        // drawn as Default
  for (const char* n : {"a", "b", "c", "d", "e", "f", "g"}) s.catalog.add(n, 10, 10);
  // Default comes first, with d and b at order 5 and f at order 6. Then Ball, where c and e tie
  // and the hierarchy decides. The layer counts before the order, so a is last although its order
  // is only 0.
  EXPECT_EQ(s.order(), (std::vector<std::string>{"d", "b", "f", "c", "e", "a"}));
  // Particles sort as one piece at their emitter's place in the hierarchy.
  GameObject* g = s.e.createObject("g");
  auto* sparks = g->addComponent<ParticleEmitter>();
  sparks->sprite = "g";
  sparks->sortingLayer = "Ball";
  sparks->orderInLayer = -3;
  // With emission off, the burst's two particles are the only ones, hence g twice below.
  sparks->emitting = false;
  sparks->burst(2);
  g->setSiblingIndex(4);  // after the camera, a, b and c: between c and e
  EXPECT_EQ(s.order(), (std::vector<std::string>{"d", "b", "f", "c", "g", "g", "e", "a"}));
}

TEST(DrawList, OverlayCanvasDrawsOverEveryLayerAndCameraCanvasSortsWithTheWorld) {
  Scene s;
  s.sprite("ball", "UI layer", 100);
  auto makeCanvas = [&](Canvas::RenderMode mode, const char* layer, int order) {
    GameObject* c = s.e.createObject("Canvas");
    c->addComponent<RectTransform>();
    auto* canvas = c->addComponent<Canvas>();
    canvas->renderMode = mode;
    canvas->sortingLayer = layer;
    canvas->sortingOrder = order;
    GameObject* img = s.e.createObject("Panel", c);
    img->addComponent<RectTransform>()->stretch();
    // An empty sprite name draws a plain fill, which tells the two canvases apart in the result.
    img->addComponent<Image>()->sprite = mode == Canvas::RenderMode::Overlay ? "wide" : "";
  };
  makeCanvas(Canvas::RenderMode::Overlay, "Default", 0);
  makeCanvas(Canvas::RenderMode::Camera, "Default", -10);  // a background canvas
  EXPECT_EQ(s.order(), (std::vector<std::string>{"fill", "ball", "wide"}));
}

// A panel turned a quarter about its lower-left corner carries its corner child round with it; the
// child's own turn about its own pivot (its outer corner) adds to the angle and moves it; hit rectangles stay the unturned ones.
TEST(DrawList, TurnedInterfaceImagesTurnAboutTheirPivotWithTheirChildren) {
  Scene s;
  GameObject* c = s.e.createObject("Canvas");
  c->addComponent<RectTransform>();
  c->addComponent<Canvas>();
  // Both anchors are one point, so sizeDelta is the element's whole size and anchoredPosition is
  // the offset of its pivot from that point, with y up.
  auto element = [&](const char* sprite, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 size) {
    GameObject* o = s.e.createObject(sprite, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    o->addComponent<Image>()->sprite = sprite;
    return o;
  };
  // The panel spans x 340..740, y 760..1160 on screen whatever its pivot.
  GameObject* panel = element("wide", c, {.5f, .5f}, {0, 0}, {400, 400});
  // The canvas centre is (540, 960) on screen; 200 left and 200 down puts the pivot at (340,
  // 1160), the panel's lower left corner.
  panel->getComponent<RectTransform>()->anchoredPosition = {-200, -200};
  GameObject* corner = element("ball", panel, {1, 1}, {1, 1}, {100, 100});
  // The child's upper right corner sits on the panel's, at (740, 760), so its centre is (690,
  // 810).
  corner->getComponent<RectTransform>()->anchoredPosition = {0, 0};
  struct Case {
    float panelDeg, cornerDeg;
    Vec2 panelCenter, cornerCenter;
    float panelRot, cornerRot;  // clockwise on screen
  };
  // In the second row the panel's centre, 200 right and 200 up from the pivot (340, 1160), turns
  // to 200 left and 200 up: (140, 960). In the third the child's pivot has moved to (-60, 760),
  // and the half turn in total puts its centre 50 right and 50 up from there: (-10, 710).
  const Case cases[] = {
      {0, 0, {540, 960}, {690, 810}, 0, 0},
      {90, 0, {140, 960}, {-10, 810}, -90, -90},
      {90, 90, {140, 960}, {-10, 710}, -90, -180},
      {-90, 0, {540, 1360}, {690, 1510}, 90, 90},
  };
  for (const Case& k : cases) {
    // Local rotation counts anticlockwise and draw commands clockwise, so the expected signs are
    // reversed.
    panel->setLocalRotation(k.panelDeg);
    corner->setLocalRotation(k.cornerDeg);
    DrawList list;
    s.builder.build(s.e, s.screen, list);
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawCommand& p = list.commands[0];
    const DrawCommand& q = list.commands[1];
    SCOPED_TRACE(k.panelDeg);
    EXPECT_NEAR(p.center.x, k.panelCenter.x, 0.01f);
    EXPECT_NEAR(p.center.y, k.panelCenter.y, 0.01f);
    EXPECT_NEAR(q.center.x, k.cornerCenter.x, 0.01f);
    EXPECT_NEAR(q.center.y, k.cornerCenter.y, 0.01f);
    EXPECT_NEAR(p.rotation, k.panelRot, 0.01f);
    EXPECT_NEAR(q.rotation, k.cornerRot, 0.01f);
    Rect hit = panel->getComponent<RectTransform>()->screenRect();
    EXPECT_EQ(hit, (Rect{340, 760, 400, 400}));
  }
}

TEST(DrawList, SpriteSizeFollowsPixelsPerUnitScaleAndCamera) {
  Scene s;
  SpriteRenderer* r = s.sprite("ball", "Default", 0, {1, 2, 0});
  r->gameObject()->setLocalScale({2, -1, 1});
  r->gameObject()->setLocalRotation(30);
  DrawList list;
  s.builder.build(s.e, s.screen, list);
  ASSERT_EQ(list.commands.size(), 1u);
  const DrawCommand& c = list.commands[0];
  // 1920 pixels show 14.2 units, and a sprite's pixels are reference pixels: 98 px wide at scale 1.
  EXPECT_NEAR(c.size.x, 196, 0.01f);
  // The negative scale shows up as flipY, and the size itself stays positive.
  EXPECT_NEAR(c.size.y, 98, 0.01f);
  // One unit is 1920 / 14.2, about 135.2 pixels, so one right and two up from the screen centre is
  // about (675.2, 689.6).
  EXPECT_NEAR(c.center.x, 540 + kPixelsPerUnit, 0.01f);
  EXPECT_NEAR(c.center.y, 960 - 2 * kPixelsPerUnit, 0.01f);
  EXPECT_FLOAT_EQ(c.rotation, -30);
  EXPECT_TRUE(c.flipY);
  EXPECT_FALSE(c.flipX);
}

TEST(DrawList, HiddenObjectsAndRenderersDrawNothingAndTheDigestSeesChanges) {
  Scene s;
  SpriteRenderer* r = s.sprite("ball", "Default", 0);
  DrawList a, b;
  s.builder.build(s.e, s.screen, a);
  s.builder.build(s.e, s.screen, b);
  EXPECT_EQ(a.hash(), b.hash());
  // Only the alpha changes, so the digest has to cover colour as well as place and sprite.
  r->color.a = 0.5f;
  s.builder.build(s.e, s.screen, b);
  EXPECT_NE(a.hash(), b.hash());
  r->visible = false;
  EXPECT_TRUE(s.order().empty());
  // Shown again first, so that the next check depends on the inactive object alone.
  r->visible = true;
  r->gameObject()->setActive(false);
  EXPECT_TRUE(s.order().empty());
}

TEST(DrawList, ParticlesOfAClippedEmitterCarryItsRectangleOnScreen) {
  Scene s;
  auto* e = s.e.createObject("sparks")->addComponent<ParticleEmitter>();
  e->sprite = "ball";
  e->emitting = false;
  e->burst(3);
  DrawList list;
  s.builder.build(s.e, s.screen, list);
  ASSERT_EQ(list.commands.size(), 3u);
  EXPECT_FALSE(list.commands[0].clipped);
  // The upper right quarter of the camera's view (7.1 units half height on a 9:16 screen).
  e->setClip({0, 0, 7.1f * 1080 / 1920, 7.1f});
  // The same list is filled again, so build has to start it afresh: unclipped commands left from
  // the first build would fail the loop.
  s.builder.build(s.e, s.screen, list);
  for (const DrawCommand& c : list.commands) {
    ASSERT_TRUE(c.clipped);
    // The world rectangle starts at the screen centre and extends right and up. With y down its
    // top edge is 0, not 960.
    EXPECT_NEAR(c.clip.x, 540, 0.5f);
    EXPECT_NEAR(c.clip.y, 0, 0.5f);
    EXPECT_NEAR(c.clip.w, 540, 0.5f);
    EXPECT_NEAR(c.clip.h, 960, 0.5f);
  }
}

TEST(SpriteRenderer, BoundsUseCatalogSizeAndScale) {
  Scene s;
  SpriteRenderer* r = s.sprite("ball", "Default", 0, {1, 1, 0});
  r->gameObject()->setLocalScale({0.5f, 0.5f, 1});
  Vec2 h = r->halfSize(s.catalog);
  // 98 pixels are about 0.725 units; the scale of 0.5 and taking half the width together divide
  // that by 4, to about 0.181.
  EXPECT_NEAR(h.x, 98 / kPixelsPerUnit / 4, 1e-5f);
  Rect b = r->bounds(s.catalog);
  // The rectangle's x is an edge, so half the width is added to get back to the object's position.
  EXPECT_NEAR(b.x + b.w / 2, 1, 1e-5f);
}

}  // namespace
