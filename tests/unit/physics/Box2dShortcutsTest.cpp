// The world's own ways round Box2D's work: placings that keep the tree's boxes, the start-of-step
// contact search that leaves out queries which cannot find a pair, and the steps left out when they
// would change nothing. A world stepped so must stay, step for step and bit for bit, the world Box2D
// alone makes (its broad-phase boxes included).
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/physics/Box2dPrivate.h"
#include "engine/physics/IdleStep.h"
#include "engine/physics/NewPairs.h"
#include "engine/physics/Placing.h"

using engine::NewPairs;
using engine::placeKeepingTree;
using engine::stepIsIdle;

namespace {

// Begins and ends in the order Box2D reports them, by the fixtures' numbers.
struct Events : b2ContactListener {
  std::vector<std::string> lines;
  void BeginContact(b2Contact* c) override { lines.push_back("Begin " + pairOf(c)); }
  void EndContact(b2Contact* c) override { lines.push_back("End " + pairOf(c)); }
  static std::string pairOf(b2Contact* c) {
    return std::to_string(c->GetFixtureA()->GetUserData().pointer) + "-" +
           std::to_string(c->GetFixtureB()->GetUserData().pointer);
  }
};

// A board of sensor circles on kinematic bodies sliding down past solid pegs, shedding solid balls
// that fall through it and the pegs, as a board slide with falls does.
struct Scene {
  b2World world{b2Vec2(0, -10)};
  Events events;
  std::vector<b2Body*> board;
  std::vector<b2Body*> falling;
  uintptr_t fixtures = 0;
  uint32_t random = 12345;
  float boardY = 0;

  Scene() {
    world.SetContactListener(&events);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) addCircle(addBody(b2_staticBody, {c * 1.5f - 3 + (r % 2) * 0.75f, -4.0f - r * 1.2f}), 0.2f, false);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 8; ++c) {
        b2Body* b = addBody(b2_kinematicBody, cell(r, c));
        addCircle(b, 0.5f, true);
        addCircle(b, 0.3f, true);
        board.push_back(b);
      }
  }
  b2Vec2 cell(int index) const { return cell(index / 8, index % 8); }
  b2Vec2 cell(int r, int c) const { return {c * 1.0f - 3.5f + (r % 2) * 0.5f, 2.0f + r * 0.866f + boardY}; }
  b2Body* addBody(b2BodyType type, b2Vec2 at) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    return world.CreateBody(&def);
  }
  void addCircle(b2Body* b, float radius, bool sensor) {
    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.isSensor = sensor;
    def.userData.pointer = ++fixtures;
    b->CreateFixture(&def);
  }
  uint32_t next() { return random = random * 1103515245u + 12345u; }

  // One step: the board slides (each step in some, still in others), balls drop from it in some
  // stretches, the gone go.
  void step(int n, NewPairs* sieve) {
    if (n % 40 < 25) boardY -= n % 80 < 40 ? 0.12f : 0.03f;
    for (size_t i = 0; i < board.size(); ++i) {
      b2Vec2 at = cell(static_cast<int>(i));
      if (sieve && placeKeepingTree(world, *board[i], at, 0)) {
        ++kept;
        continue;
      }
      board[i]->SetTransform(at, 0);
    }
    if (n % 9 == 0 && n > 10 && n % 150 < 60) {
      b2Body* b = addBody(b2_dynamicBody, cell(static_cast<int>(next() % board.size())));
      addCircle(b, 0.3f, false);
      b->SetLinearVelocity({static_cast<float>(next() % 100) / 50.0f - 1.0f, 0});
      falling.push_back(b);
    }
    for (size_t i = 0; i < falling.size();)
      if (falling[i]->GetPosition().y < -12) {
        world.DestroyBody(falling[i]);
        falling.erase(falling.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    if (sieve) {
      skipped += sieve->find(world);
      if (stepIsIdle(world, engine::anyMoverAwake(world))) {
        ++idle;
        return;
      }
    }
    world.Step(0.02f, 8, 3);
  }
  int skipped = 0;
  int idle = 0;
  int kept = 0;

  // Every body's state and the contact list's order, written out exactly.
  std::string state() const {
    std::string s;
    auto bits = [&](float f) {
      uint32_t u;
      std::memcpy(&u, &f, sizeof u);
      s += std::to_string(u) + ' ';
    };
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      bits(b->GetPosition().x);
      bits(b->GetPosition().y);
      bits(b->GetAngle());
      bits(b->GetLinearVelocity().x);
      bits(b->GetLinearVelocity().y);
      bits(b->GetAngularVelocity());
      s += b->IsAwake() ? "a " : "s ";
      bits(b->GetWorldCenter().x);
      bits(b->GetWorldCenter().y);
      for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB& tight = f->GetAABB(0);
        const b2AABB& fat = world.GetContactManager().m_broadPhase.GetFatAABB(
            engine::box2d::proxiesOf(*const_cast<b2Fixture*>(f))->proxyId);
        for (const b2AABB* box : {&tight, &fat}) {
          bits(box->lowerBound.x);
          bits(box->lowerBound.y);
          bits(box->upperBound.x);
          bits(box->upperBound.y);
        }
      }
    }
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      s += Events::pairOf(const_cast<b2Contact*>(c)) + (c->IsTouching() ? "t " : " ");
    return s;
  }
};

}  // namespace

TEST(PhysicsShortcuts, AWorldPlacedSearchedAndSteppedSoStaysTheWorldBox2dMakes) {
  Scene plain, sieved;
  NewPairs sieve;
  int pegTouches = 0, sensorTouches = 0;
  for (int n = 0; n < 450; ++n) {
    plain.step(n, nullptr);
    sieved.step(n, &sieve);
    ASSERT_EQ(sieved.state(), plain.state()) << "step " << n;
    ASSERT_EQ(sieved.events.lines, plain.events.lines) << "step " << n;
    for (const std::string& line : plain.events.lines) {
      if (line.rfind("Begin", 0) != 0) continue;
      unsigned a = 0, b = 0;
      std::sscanf(line.c_str(), "Begin %u-%u", &a, &b);
      // Fixtures 1-20 are the pegs, 21-84 the board's sensors, the rest the falling balls.
      if (a <= 20 || b <= 20) ++pegTouches;
      if ((a > 20 && a <= 84) || (b > 20 && b <= 84)) ++sensorTouches;
    }
    plain.events.lines.clear();
    sieved.events.lines.clear();
  }
  // The scene has all of it: placings that kept the tree and ones that did not, queries left out,
  // steps left out (the board asleep, nothing falling), and falls that meet the board's sensors and
  // the pegs.
  EXPECT_GT(sieved.kept, 2000);
  EXPECT_LT(sieved.kept, 450 * 32 - 2000);
  EXPECT_GT(sieved.skipped, 1000);
  EXPECT_GT(sieved.idle, 50);
  EXPECT_GT(pegTouches, 10);
  EXPECT_GT(sensorTouches, 50);
}
