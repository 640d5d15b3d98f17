/*
 * Checks what changes with game time, namely animation frames and particles, and how sprite sizes
 * are read from picture files. Frame choice is tested first as a plain function of time and then
 * in an engine that advances by a fixed step, where the component puts the frame's name into the
 * sprite renderer on the same object. The catalog test writes its own small files to a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/GifAnimation.h"

using namespace engine;

namespace {

TEST(SpriteAnimation, FrameAtTimes) {
  struct Case {
    double t;
    float fps;
    int count;
    bool loop;
    int want;
  };
  // The expected frame is the whole part of t * fps, wrapped when looping and held at the last
  // frame otherwise. 1.0 s at 10 fps gives 10, and 10 mod 6 is 4; 5.0 s at 8 fps gives 40, held at
  // 3. Without frames the answer is -1.
  const Case cases[] = {
      {0, 8, 4, true, 0},      {0.124, 8, 4, true, 0}, {0.125, 8, 4, true, 1}, {0.5, 8, 4, true, 0},
      {0.9, 8, 4, true, 3},    {0.9, 8, 4, false, 3},  {5.0, 8, 4, false, 3},  {1.0, 10, 6, true, 4},
      {0.3, 8, 0, true, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpriteAnimation::frameAt(c.t, c.fps, c.count, c.loop), c.want) << c.t << " s at " << c.fps;
}

TEST(SpriteAnimation, ShowsFramesOnItsRendererByGameTime) {
  Engine e;
  // At 10 frames per second each picture lasts two of these steps.
  e.setStep(0.05f);
  GameObject* o = e.createObject("Pop");
  auto* r = o->addComponent<SpriteRenderer>();
  auto* a = o->addComponent<SpriteAnimation>();
  a->frames = {"f0", "f1", "f2"};
  a->fps = 10;
  a->loop = false;
  e.runFrames(1);  // start: frame 0
  EXPECT_EQ(r->sprite, "f0");
  e.runFrames(2);  // 0.1 s after start
  EXPECT_EQ(r->sprite, "f1");
  // Another 0.5 s runs past the third picture, and without looping the last one stays.
  e.runFrames(10);
  EXPECT_EQ(r->sprite, "f2");
}

TEST(GifAnimation, FrameFromTheGameClock) {
  EXPECT_EQ(GifAnimation::FrameAt(0, 8, 4), 0);
  EXPECT_EQ(GifAnimation::FrameAt(0.25, 8, 4), 2);
  EXPECT_EQ(GifAnimation::FrameAt(0.5, 8, 4), 0);
  EXPECT_EQ(GifAnimation::FrameAt(1.0, 8, 3), 2);  // int(8) mod 3
  Engine e;
  // 0.125 is exact in binary, so three steps add up to exactly 0.375 and rounding cannot shift the
  // frame.
  e.setStep(0.125f);
  GameObject* o = e.createObject("Bomb");
  auto* r = o->addComponent<SpriteRenderer>();
  auto* g = o->addComponent<GifAnimation>();
  g->sprites = {"a", "b", "c", "d"};
  e.runFrames(3);  // time 0.375 s: frame 3
  EXPECT_EQ(r->sprite, "d");
}

TEST(ParticleEmitter, SameSeedSameParticlesAndTheyDie) {
  auto run = [](uint64_t seed) {
    Engine e;
    GameObject* o = e.createObject("Sparks");
    auto* p = o->addComponent<ParticleEmitter>();
    p->seed = seed;
    p->burstOnStart = 20;
    p->gravity = 2;
    // Equal bounds give each particle the same life, so all 20 are alive after 10 frames and none
    // after 40.
    p->lifeMin = p->lifeMax = 0.5f;
    e.runFrames(10);
    std::vector<float> xs;
    for (auto& q : p->particles()) xs.push_back(q.position.x);
    e.runFrames(30);
    EXPECT_TRUE(p->particles().empty());
    return xs;
  };
  auto a = run(7), b = run(7), c = run(8);
  // Without this check two empty runs would count as equal.
  ASSERT_EQ(a.size(), 20u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(ParticleEmitter, SizeAndColourBlendOverLife) {
  ParticleEmitter p;
  p.startSize = 1;
  p.endSize = 0;
  p.startColor = Color::white();
  p.endColor = Color::clear();
  Particle q;
  q.life = 2;
  // A quarter of the life has passed, so a blend from 1 to 0 stands at 0.75.
  q.age = 0.5f;
  EXPECT_FLOAT_EQ(p.sizeOf(q), 0.75f);
  EXPECT_FLOAT_EQ(p.colorOf(q).a, 0.75f);
}

TEST(SpriteCatalog, ReadsSizesFromPngHeadersAndSkipsBrokenFiles) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "plinkora_catalog_test";
  // The folder name is fixed, so leftovers of an earlier run are cleared first.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A PNG signature and IHDR chunk for a 98 x 140 picture; nothing after it is needed for the size.
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0,    0,   0,   98,  0,    0,    0,    140, 8, 6, 0, 0, 0};
  // The temporary stream closes at the end of the statement, so the bytes are on disk before load
  // reads them.
  std::ofstream(dir / "ball.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  std::ofstream(dir / "broken.png") << "not a picture";
  // One good picture, one that is no PNG and one without a file: load still succeeds, and only
  // ball is counted.
  std::ofstream(dir / "sprites.txt") << "ball\nbroken\nmissing\n";
  SpriteCatalog c;
  ASSERT_TRUE(c.load(dir));
  EXPECT_EQ(c.size(), 1u);
  ASSERT_NE(c.find("ball"), nullptr);
  EXPECT_EQ(c.find("ball")->width, 98);
  EXPECT_EQ(c.find("ball")->height, 140);
  EXPECT_NEAR(c.worldSize("ball").y, 140 / kPixelsPerUnit, 1e-6f);
  EXPECT_FALSE(c.load(dir / "nope"));
  fs::remove_all(dir);
}

}  // namespace
