// The mother figure laughs at a freed target unless another animation plays.
#include <gtest/gtest.h>

#include "board/creatures/MaMaAnimation.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace {
struct Mama {
  engine::Engine e;
  engine::SpriteRenderer* sr;
  MaMaAnimation* a;
  Mama() {
    e.setStep(1.0f / 60);
    engine::GameObject* o = e.createObject("mama");
    sr = o->addComponent<engine::SpriteRenderer>();
    sr->setSprite("mama");
    a = o->addComponent<MaMaAnimation>();
    a->spritesxiao = {"mama_laugh_0", "mama_laugh_1"};
    a->spritesweiba = {"mama_tail_0", "mama_tail_1"};
    a->spritesBlink = {"mama_blink_0"};
    // Lets the behaviour start, with its picture lists filled, before a test calls it.
    e.runFrame();
  }
};
}  // namespace

TEST(MaMa, LaughsThroughItsFramesThenRests) {
  Mama m;
  // The argument is the number of rounds. The first picture shows at once, before a frame runs.
  m.a->StartXiaoEffect(2);
  EXPECT_TRUE(m.a->animflag);
  EXPECT_EQ(m.sr->sprite, "mama_laugh_0");
  m.e.runFrames(8);  // 1/8 s per frame
  EXPECT_EQ(m.sr->sprite, "mama_laugh_1");
  m.e.runFrames(8);
  EXPECT_EQ(m.sr->sprite, "mama_laugh_0");
  // 34 frames in all are about 0.57 s, past the 0.5 s that two rounds of two pictures take at 1/8
  // s each.
  m.e.runFrames(18);
  EXPECT_FALSE(m.a->animflag);
  EXPECT_EQ(m.sr->sprite, "mama");
}

TEST(MaMa, AFreedTargetWhileSheWagsDoesNotMakeHerLaugh) {
  Mama m;
  // Nothing is triggered here: she starts to wag on her own, and the test waits up to 5 s for it.
  ASSERT_TRUE(m.e.runUntil([&] { return m.a->animflag; }, 60 * 5));
  EXPECT_EQ(m.sr->sprite.rfind("mama_tail_", 0), 0u);
  m.a->StartXiaoEffect(1);
  // Half a second, frame by frame, so that even one laughing picture would be caught.
  for (int i = 0; i < 30; ++i) {
    m.e.runFrame();
    EXPECT_EQ(m.sr->sprite.rfind("mama_laugh", 0), std::string::npos);
  }
}

// The static form must accept a null figure and simply return.
TEST(MaMa, NoFigureNoLaugh) { MaMaAnimation::StartXiaoEffectOf(nullptr, 1); }
