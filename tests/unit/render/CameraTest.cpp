/*
 * Checks the sums that fit the view to the shape of the screen, and the camera's mapping between
 * pixels and world units. The size and match rules are tested as plain functions of width and
 * height; one test then lets the component set the size of the camera on its own object.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "fx/CameraSize.h"
#include "fx/CanvasScalerFitter.h"

using namespace engine;

namespace {

struct SizeCase {
  float w, h, want, playField;  // the table's size, and a play field camera's
};

TEST(CameraSize, TableOfScreenShapes) {
  // Some shapes have a size of their own: for 2:3, 1.5 / 1.78 rounds to 0.84 and would give 5.98,
  // not the 6.0 expected here. The play field stays at 7.1 except on the two tallest screens.
  const SizeCase cases[] = {
      {1080, 1920, 7.1f, 7.1f},  {540, 960, 7.1f, 7.1f},   {1200, 1920, 6.4f, 7.1f}, {640, 960, 6.0f, 7.1f},
      {750, 1000, 5.34f, 7.1f},  {720, 1200, 6.68f, 7.1f}, {800, 1000, 5.0f, 7.1f},
      {1086, 1920, 0.99f * 7.12f, 7.1f},                   // r 1.77: just wider than the phone
      {1080, 2400, 1.25f * 7.12f, 1.25f * 7.12f},          // r 2.22 -> 2.22 / 1.78 = 1.247 -> 1.25
      {1080, 2340, 1.22f * 7.12f, 1.22f * 7.12f},          // r 2.17 -> 1.219 -> 1.22
      {1000, 1000, 0.56f * 7.12f, 7.1f},                   // r 1 -> 0.5618 -> 0.56
  };
  for (const SizeCase& c : cases) {
    EXPECT_NEAR(CameraSize::SizeFor(c.w, c.h), c.want, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(CameraSize::PlayFieldSizeFor(c.w, c.h), c.playField, 1e-4f) << c.w << "x" << c.h;
  }
}

TEST(CameraSize, SetsTheCameraOnItsObjectAndFollowsResizes) {
  Engine e;
  e.input().setScreenSize({1080, 1920});
  GameObject* o = e.createObject("Main Camera");
  auto* cam = o->addComponent<Camera>();
  cam->orthographicSize = 1;
  o->addComponent<CameraSize>();
  // No frame has run yet, so adding the component must already set the size; the resize below
  // takes effect within one frame.
  EXPECT_NEAR(cam->orthographicSize, 7.1f, 1e-5f);
  e.input().setScreenSize({640, 960});
  e.runFrames(1);
  EXPECT_NEAR(cam->orthographicSize, 6.0f, 1e-5f);
}

TEST(CanvasScalerFitter, NarrowScreensMatchMostlyTheWidth) {
  // The switch lies between a width-to-height ratio of 0.5, which still counts as narrow, and
  // 0.5625.
  EXPECT_EQ(CanvasScalerFitter::MatchFor(540, 1080), 0.25f);  // exactly one half
  EXPECT_EQ(CanvasScalerFitter::MatchFor(1080, 2400), 0.25f);
  EXPECT_EQ(CanvasScalerFitter::MatchFor(1080, 1920), 1.0f);
  EXPECT_EQ(CanvasScalerFitter::MatchFor(1536, 2048), 1.0f);
}

TEST(Camera, ScreenAndWorldRoundTrip) {
  Engine e;
  GameObject* o = e.createObject("Main Camera");
  // Away from the origin, so a mapping that forgot the camera's position would fail.
  o->setLocalPosition({1.5f, -2.0f, -10});
  auto* cam = o->addComponent<Camera>();
  cam->orthographicSize = 7.1f;
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}, Vec2{1440, 1920}}) {
    EXPECT_NEAR(cam->screenToWorld(screen / 2, screen).x, 1.5f, 1e-5f);
    Vec2 top = cam->screenToWorld({0, 0}, screen);
    // Pixel (0, 0) is the top left, and screen y grows downward while world y grows upward. At
    // 1080 x 1920 half the width is 7.1 * 0.5625, about 3.99 units.
    EXPECT_NEAR(top.y, -2.0f + 7.1f, 1e-4f);
    EXPECT_NEAR(top.x, 1.5f - 7.1f * screen.x / screen.y, 1e-4f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{123, 456}, Vec2{screen.x, screen.y}}) {
      Vec2 back = cam->worldToScreen(cam->screenToWorld(p, screen), screen);
      EXPECT_NEAR(back.x, p.x, 1e-2f);
      EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
  }
}

TEST(Camera, MainIsTheVisibleCameraWithTheLowestDepth) {
  Engine e;
  auto* a = e.createObject("A")->addComponent<Camera>();
  auto* b = e.createObject("B")->addComponent<Camera>();
  // The camera created first gets the higher depth, so creation order cannot produce the right
  // answer by chance.
  a->depth = 2;
  b->depth = 1;
  EXPECT_EQ(Camera::main(e), b);
  b->gameObject()->setActive(false);
  EXPECT_EQ(Camera::main(e), a);
}

}  // namespace
