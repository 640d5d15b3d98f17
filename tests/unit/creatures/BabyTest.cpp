// Landing spots of freed babies and the jumps of the landed ones.
#include <gtest/gtest.h>

#include <set>

#include "board/creatures/BabyJumpAnimation.h"
#include "board/creatures/BabyLanding.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

TEST(BabyLanding, SpotsAreUsedWithoutRepeatsThenAtRandom) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random rnd(seed);
    // The pool of unused spots. Each pick takes one out, so three picks give three different spots
    // and leave it empty.
    std::vector<int> offsets = {2, 0, 1};
    std::set<int> first;
    for (int i = 0; i < 3; ++i) first.insert(PickBabySpot(offsets, 3, rnd));
    EXPECT_EQ(first, (std::set<int>{0, 1, 2})) << seed;
    EXPECT_TRUE(offsets.empty());
    // With the pool empty the pick falls back to a random spot, which may repeat but must stay
    // within 0 to 2.
    int fourth = PickBabySpot(offsets, 3, rnd);
    EXPECT_GE(fourth, 0);
    EXPECT_LT(fourth, 3);
  }
}

TEST(BabyLanding, NoSpotsNoLanding) {
  engine::Random rnd(3);
  std::vector<int> offsets;
  // A count of zero leaves nothing to choose from, and -1 tells the caller so.
  EXPECT_EQ(PickBabySpot(offsets, 0, rnd), -1);
}

TEST(BabyJumps, OnlyLandedBabiesJump) {
  engine::Engine e;
  engine::GameObject* parent = e.createObject("FaSheParent");
  auto makeBaby = [&](const char* name, bool glowing) {
    engine::GameObject* root = e.createObject(name, parent);
    e.createObject("Baby", root)->addComponent<engine::SpriteRenderer>()->setSprite("baby_down");
    // An active "Shan" child marks a baby that is still in flight; the jump animation must pass it
    // over.
    e.createObject("Shan", root)->setActive(glowing);
    return root->find("Baby")->getComponent<engine::SpriteRenderer>();
  };
  engine::SpriteRenderer* landed = makeBaby("BabyDown(Clone)", false);
  engine::SpriteRenderer* flying = makeBaby("BabyDown(Clone)", true);
  // Set up like the landed baby except for its root's name, which shows that the name decides too.
  engine::SpriteRenderer* other = makeBaby("Something", false);
  e.beginBatch();  // as a scene load does: fields are read before the behaviour wakes
  auto* jumps = parent->addComponent<BabyJumpAnimation>();
  jumps->sprites = {"baby_jump_0", "baby_jump_1"};
  e.endBatch();
  e.setStep(1.0f / 60);
  e.runFrame();
  EXPECT_EQ(landed->sprite, "baby_jump_0");
  EXPECT_EQ(flying->sprite, "baby_down");
  EXPECT_EQ(other->sprite, "baby_down");
  // Five frames in all, about 0.083 s, bring the second picture.
  e.runFrames(4);
  EXPECT_EQ(landed->sprite, "baby_jump_1");
}
