// A drifting leaf.
#include <gtest/gtest.h>

#include <cmath>

#include "board/creatures/YeZi.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

TEST(YeZi, OnePassDriftsTwelveRightAndAboutSevenDown) {
  YeZi leaf;
  leaf.orginx = 1;
  leaf.orginy = 2;
  // From (1, 2) the end is x = 1 + 12 and y = 2 - 12 * tan 30°, about -4.93.
  engine::Vec3 end = leaf.DriftEnd();
  EXPECT_FLOAT_EQ(end.x, 13);
  EXPECT_NEAR(end.y, 2 - 6.9282f, 1e-3);
}

TEST(YeZi, DriftsFromNearItsPlaceToTheEndAndStartsAgain) {
  engine::Engine e;
  e.setStep(1.0f / 60);
  engine::GameObject* o = e.createObject("YeZi");
  o->setLocalPosition({-5, 3, 0});
  auto* sr = o->addComponent<engine::SpriteRenderer>();
  auto* leaf = o->addComponent<YeZi>();
  leaf->yezis = {"leaf_0", "leaf_1", "leaf_2", "leaf_3"};
  e.runFrame();
  // The behaviour takes its origin from where the object stands when it starts.
  EXPECT_FLOAT_EQ(leaf->orginx, -5);
  float maxX = -100;
  bool restarted = false;
  for (int i = 0; i < 60 * 14; ++i) {
    e.runFrame();
    engine::Vec3 p = o->localPosition();
    // The leaf drifts to the right, so a jump left of more than one unit means a new pass.
    if (p.x < maxX - 1) restarted = true;
    maxX = std::max(maxX, p.x);
    EXPECT_NE(sr->sprite, "leaf_3");
    EXPECT_LE(p.x, 7.0001f);
    // Each pass may start up to 2 above or below y = 3 and falls about 6.93, so the lowest point
    // is near -5.93 + 2 - 2 = -5.93.
    EXPECT_GE(p.y, 3 - 2 - 6.93f - 1e-3f);
    EXPECT_LE(p.y, 3 + 2 + 1e-3f);
  }
  EXPECT_NEAR(maxX, 7, 1e-3);
  EXPECT_TRUE(restarted);
}
