// Trigger pairs between bodies that are not dynamic, once everything has come to rest: the pass only
// looks again at bodies that moved or changed, so these check that nothing is missed that way.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Events of the steps since the last take(), written "Begin 1-2", "Stay 1-2", "End 1-2" (user ids).
struct Log {
  std::vector<std::string> lines;
  void attach(PhysicsWorld& world) {
    world.setEventHandler([this](const ContactEvent& e) {
      const char* kind = e.kind == ContactKind::Begin ? "Begin" : e.kind == ContactKind::Stay ? "Stay" : "End";
      lines.push_back(std::string(kind) + " " + std::to_string(e.userA) + "-" + std::to_string(e.userB));
    });
  }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
};

using Lines = std::vector<std::string>;

BodyId circleBody(PhysicsWorld& world, uint64_t user, Vec2 at, BodyType type, bool trigger, float radius = 0.5f) {
  BodyDef def;
  def.type = type;
  def.position = at;
  BodyId body = world.createBody(user, def);
  ColliderDef circle;
  circle.radius = radius;
  circle.isTrigger = trigger;
  world.addCircle(body, circle);
  return body;
}

// Steps until long after every body has settled (Box2D puts resting bodies to sleep after half a second).
void settle(PhysicsWorld& world, Log& log, int steps = 60) {
  for (int i = 0; i < steps; ++i) world.stepFixed();
  log.take();
}

// Two worlds given the same bodies and moves, their events logged.
struct TwoWorlds {
  PhysicsWorld fast{{0, 0}}, full{{0, 0}};
  Log fastLog, fullLog;
  TwoWorlds() {
    fastLog.attach(fast);
    fullLog.attach(full);
  }
};

// The cells of a board of five rows of six, odd rows shifted by half a cell.
std::vector<Vec2> boardCells() {
  std::vector<Vec2> cells;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c) cells.push_back({c + (r % 2 ? 0.5f : 0.0f), -0.866f * r});
  return cells;
}

struct Board : ::testing::Test {
  PhysicsWorld world{{0, 0}};
  Log log;
  void SetUp() override { log.attach(world); }
};

}  // namespace

TEST_F(Board, ABallMovedIntoARestingTriggerBeginsAndLeavingEnds) {
  BodyId trigger = circleBody(world, 1, {0, 0}, BodyType::Static, true);
  BodyId ball = circleBody(world, 2, {3, 0}, BodyType::Kinematic, false);
  BodyId far = circleBody(world, 3, {-3, 0}, BodyType::Kinematic, true);
  settle(world, log);
  world.setPosition(ball, {0.8f, 0});
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Begin 1-2"});
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Stay 1-2"});
  world.setPosition(ball, {1.2f, 0});
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"End 1-2"});
  // A resting body that a moved one reaches: the trigger moves onto the far ball this time.
  world.setPosition(trigger, {-2.5f, 0});
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Begin 1-3"});
  (void)far;
}

// A kinematic body moving on its velocity alone (never placed) is seen, however it got the velocity,
// also when every body had been standing still before.
TEST(TriggerPass, AKinematicBodyGlidingOnItsVelocityIsSeen) {
  enum How { Given, Spun, BornMoving, RetypedWhileMoving };
  for (How how : {Given, Spun, BornMoving, RetypedWhileMoving}) {
    PhysicsWorld world{{0, 0}};
    Log log;
    log.attach(world);
    circleBody(world, 1, {0, 0}, BodyType::Kinematic, true);
    BodyDef def;
    def.type = how == RetypedWhileMoving ? BodyType::Dynamic : BodyType::Kinematic;
    def.position = {2, 0};
    if (how == BornMoving) def.velocity = {-5, 0};
    settle(world, log);
    BodyId ball = world.createBody(2, def);
    ColliderDef circle;
    circle.radius = 0.5f;
    // Spun: a circle two units above the body's centre swings round onto the trigger and off again.
    if (how == Spun) circle.offset = {0, 2};
    world.addCircle(ball, circle);
    settle(world, log, how == BornMoving ? 0 : 60);
    if (how == Given) world.setVelocity(ball, {-5, 0});
    if (how == Spun) world.setAngularVelocity(ball, 180);
    if (how == RetypedWhileMoving) {
      world.setVelocity(ball, {-5, 0});
      world.stepFixed();
      world.setBodyType(ball, BodyType::Kinematic);
    }
    Lines all;
    for (int i = 0; i < 40; ++i) {
      world.stepFixed();
      for (auto& line : log.take())
        if (line.rfind("Stay", 0) != 0) all.push_back(line);
    }
    EXPECT_EQ(all, (Lines{"Begin 1-2", "End 1-2"})) << how;
  }
}

// Each way of taking one of two resting, touching bodies out ends the pair at the next step.
TEST_F(Board, ARestingPairEndsWhenEitherSideIsTakenAway) {
  struct Case {
    const char* name;
    void (*takeAway)(PhysicsWorld&, BodyId);
  };
  const Case cases[] = {
      {"collider disabled", [](PhysicsWorld& w, BodyId b) { w.setColliderEnabled(w.colliders(b)[0], false); }},
      {"body disabled", [](PhysicsWorld& w, BodyId b) { w.setEnabled(b, false); }},
      {"collider destroyed", [](PhysicsWorld& w, BodyId b) { w.destroyCollider(w.colliders(b)[0]); }},
      {"body destroyed", [](PhysicsWorld& w, BodyId b) { w.destroyBody(b); }},
      {"layer that does not collide", [](PhysicsWorld& w, BodyId b) { w.setLayer(b, 5); }},
      {"trigger made solid", [](PhysicsWorld& w, BodyId b) { w.setTrigger(w.colliders(b)[0], false); }},
      {"shrunk", [](PhysicsWorld& w, BodyId b) { w.setCircle(w.colliders(b)[0], {0, 0}, 0.05f); }},
  };
  for (const Case& c : cases) {
    PhysicsWorld w({0, 0});
    Log l;
    l.attach(w);
    w.setLayerCollision(0, 5, false);
    circleBody(w, 1, {0, 0}, BodyType::Kinematic, false);
    BodyId trigger = circleBody(w, 2, {0.6f, 0}, BodyType::Kinematic, true);
    w.stepFixed();
    EXPECT_EQ(l.take(), Lines{"Begin 1-2"}) << c.name;
    settle(w, l);
    c.takeAway(w, trigger);
    w.stepFixed();
    Lines after = l.take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "End 1-2"), 1) << c.name;
    EXPECT_EQ(std::count(after.begin(), after.end(), "Stay 1-2"), 0) << c.name;
    w.stepFixed();
    EXPECT_EQ(l.take(), Lines{}) << c.name;
  }
}

TEST_F(Board, ARestingPairBeginsWhenItsColliderIsSwitchedBackOn) {
  circleBody(world, 1, {0, 0}, BodyType::Static, true);
  BodyId ball = circleBody(world, 2, {0.6f, 0}, BodyType::Kinematic, false);
  world.setColliderEnabled(world.colliders(ball)[0], false);
  settle(world, log);
  world.setColliderEnabled(world.colliders(ball)[0], true);
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Begin 1-2"});
}

TEST_F(Board, StaysComeOnlyForPairsWhereOneSideAsksForThem) {
  BodyId a = circleBody(world, 1, {0, 0}, BodyType::Kinematic, true);
  BodyId b = circleBody(world, 2, {0.6f, 0}, BodyType::Kinematic, false);
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Begin 1-2"});
  world.setStayEvents(a, false, true);  // a solid Stay only; this pair is a trigger pair
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Stay 1-2"}) << "b still asks";
  world.setStayEvents(b, false, false);
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{});
  world.setStayEvents(a, true, false);
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"Stay 1-2"});
  world.setStayEvents(a, false, false);
  world.setPosition(b, {3, 0});
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"End 1-2"}) << "Begin and End are always reported";
}

// Circles at the edge of touching (within Box2D's tolerance of about a millionth of a unit, in many
// directions, where float rounding decides): the pass pairs them exactly when the world's overlap
// query finds one from the other, and both give the answer of Box2D's own general test.
TEST(TriggerPass, CirclesAtTheEdgeOfTouchingPairAsTheOverlapQuerySays) {
  const float radii[][2] = {{0.5f, 0.33f}, {0.41534883f, 0.13277587f}, {0.29870218f, 0.43315169f}};
  int paired = 0, apart = 0;
  for (const auto& r : radii) {
    for (int dir = 0; dir < 24; ++dir) {
      float angle = 0.2618f * static_cast<float>(dir) + 0.05f;
      for (int k = -12; k <= 12; ++k) {
        float reach = r[0] + r[1] + 2.5e-7f * static_cast<float>(k);
        Vec2 a{1.37f - 0.4f * static_cast<float>(dir), -2.11f + 0.3f * static_cast<float>(k)};
        Vec2 b{a.x + reach * std::cos(angle), a.y + reach * std::sin(angle)};
        PhysicsWorld w({0, 0});
        Log l;
        l.attach(w);
        circleBody(w, 1, a, BodyType::Kinematic, true, r[0]);
        circleBody(w, 2, b, BodyType::Kinematic, false, r[1]);
        w.stepFixed();
        bool overlapping = w.overlapCircle(b, r[1], ~0u).size() == 2;
        EXPECT_EQ(l.take(), overlapping ? Lines{"Begin 1-2"} : Lines{}) << r[0] << " " << dir << " " << k;
        // Both answer as Box2D's own general test does.
        b2CircleShape ca, cb;
        ca.m_radius = r[0];
        cb.m_radius = r[1];
        bool box2d = b2TestOverlap(&cb, 0, &ca, 0, b2Transform(b2Vec2(b.x, b.y), b2Rot(0)),
                                   b2Transform(b2Vec2(a.x, a.y), b2Rot(0)));
        EXPECT_EQ(overlapping, box2d) << r[0] << " " << dir << " " << k;
        (overlapping ? paired : apart)++;
      }
    }
  }
  EXPECT_GT(paired, 0);
  EXPECT_GT(apart, 0);
}

// A still trigger placed on a dynamic body that has gone to sleep (which Box2D leaves alone unless
// one side is awake) still begins and ends its pair, whether or not it had touched anything before.
TEST_F(Board, ATriggerPlacedOnASleepingDynamicBodyBeginsAndEnds) {
  circleBody(world, 1, {0, 0}, BodyType::Dynamic, false);
  BodyId trigger = circleBody(world, 2, {3, 0}, BodyType::Kinematic, true);
  settle(world, log);
  for (int round = 0; round < 2; ++round) {
    world.setPosition(trigger, {0.6f, 0});
    world.stepFixed();
    EXPECT_EQ(log.take(), Lines{"Begin 1-2"}) << round;
    world.setPosition(trigger, {3, 0});
    world.stepFixed();
    EXPECT_EQ(log.take(), Lines{"End 1-2"}) << round;
    settle(world, log);
  }
}

// A trigger made, or reshaped (which wakes it), on a sleeping dynamic body stays awake to meet it; one
// made where nothing sleeps goes to sleep at once and still meets a ball that comes later.
TEST_F(Board, ATriggerMadeOrReshapedOnASleepingBodyBegins) {
  auto begins = [](Lines lines) {
    std::erase_if(lines, [](const std::string& line) { return line.rfind("Stay", 0) == 0; });
    return lines;
  };
  circleBody(world, 1, {0, 0}, BodyType::Dynamic, false);
  settle(world, log);
  circleBody(world, 2, {0.6f, 0}, BodyType::Kinematic, true);
  world.stepFixed();
  EXPECT_EQ(begins(log.take()), Lines{"Begin 1-2"});
  BodyId reshaped = circleBody(world, 3, {-1.5f, 0}, BodyType::Kinematic, true, 0.2f);
  settle(world, log);
  world.setCircle(world.colliders(reshaped)[0], {0, 0}, 1.2f);
  world.stepFixed();
  EXPECT_EQ(begins(log.take()), Lines{"Begin 1-3"});

  PhysicsWorld falls{{0, -10}};
  Log fallsLog;
  fallsLog.attach(falls);
  circleBody(falls, 1, {0, 0}, BodyType::Kinematic, true);
  settle(falls, fallsLog);
  circleBody(falls, 2, {0, 3}, BodyType::Dynamic, false, 0.3f);
  Lines seen;
  for (int i = 0; i < 60; ++i) {
    falls.stepFixed();
    for (auto& line : begins(fallsLog.take())) seen.push_back(line);
  }
  EXPECT_EQ(seen, (Lines{"Begin 1-2", "End 1-2"}));
}

// Balls wobbling in place as a shot's ripple moves them, some gliding on a velocity for a while,
// over resting cells: every step reports what a world that looks again at every body reports.
TEST(TriggerPass, WobbledAndGlidingBallsReportAsWhenEveryBodyIsLookedAtAgain) {
  TwoWorlds worlds;
  auto& [fast, full, fastLog, fullLog] = worlds;
  std::vector<BodyId> fastBalls, fullBalls, fullAll;
  const std::vector<Vec2> home = boardCells();
  uint64_t user = 1;
  for (Vec2 at : home) {
    fastBalls.push_back(circleBody(fast, user, at, BodyType::Kinematic, true));
    fullBalls.push_back(circleBody(full, user, at, BodyType::Kinematic, true));
    ++user;
    circleBody(fast, user, at, BodyType::Static, true, 0.3f);
    fullAll.push_back(circleBody(full, user, at, BodyType::Static, true, 0.3f));
    ++user;
  }
  fullAll.insert(fullAll.end(), fullBalls.begin(), fullBalls.end());
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int step = 0; step < 400; ++step) {
    for (int k = 0; k < 4; ++k) {
      size_t i = next(static_cast<uint32_t>(home.size()));
      uint32_t how = next(8);
      Vec2 to = home[i];
      auto wobble = [&next] { return (static_cast<float>(next(21)) - 10) * 0.02f; };
      if (how < 5) to = {to.x + wobble(), to.y + wobble()};
      Vec2 v = how == 7 ? Vec2{(static_cast<float>(next(5)) - 2) * 0.5f, 0} : Vec2{};
      if (how == 6) {
        fast.setVelocity(fastBalls[i], v);
        full.setVelocity(fullBalls[i], v);
        continue;
      }
      fast.setPosition(fastBalls[i], to);
      full.setPosition(fullBalls[i], to);
      fast.setVelocity(fastBalls[i], v);
      full.setVelocity(fullBalls[i], v);
    }
    // Retyping a body to its own type changes nothing in it but has the pass look at it again.
    for (BodyId b : fullAll) full.setBodyType(b, full.bodyType(b));
    fast.stepFixed();
    full.stepFixed();
    ASSERT_EQ(fastLog.take(), fullLog.take()) << "step " << step;
  }
}

// The same ripple over a board whose balls do not hear triggers while every third cell does: the pass
// reports exactly the pairs with a hearing body of a world where every body hears, whether it looks
// in the broad-phase tree (few moved bodies) or in its sorted boxes (many).
TEST(TriggerPass, BallsThatDoNotHearReportOnlyTheirPairsWithBodiesThatDo) {
  TwoWorlds worlds;
  auto& [fast, full, fastLog, fullLog] = worlds;
  std::vector<BodyId> fastBalls, fullBalls;
  const std::vector<Vec2> home = boardCells();
  std::vector<std::string> hearing;  // user ids of the cells that hear
  uint64_t user = 1;
  for (Vec2 at : home) {
    fastBalls.push_back(circleBody(fast, user, at, BodyType::Kinematic, true));
    fast.setHearsTriggers(fastBalls.back(), false);
    fullBalls.push_back(circleBody(full, user, at, BodyType::Kinematic, true));
    ++user;
    BodyId cell = circleBody(fast, user, at, BodyType::Static, true, 0.3f);
    if (user % 3 == 0) hearing.push_back(std::to_string(user));
    else fast.setHearsTriggers(cell, false);
    circleBody(full, user, at, BodyType::Static, true, 0.3f);
    ++user;
  }
  auto heard = [&hearing](const Lines& lines) {
    Lines out;
    for (const std::string& line : lines) {
      std::string pair = line.substr(line.find(' ') + 1);
      std::string a = pair.substr(0, pair.find('-')), b = pair.substr(pair.find('-') + 1);
      if (std::count(hearing.begin(), hearing.end(), a) || std::count(hearing.begin(), hearing.end(), b))
        out.push_back(line);
    }
    return out;
  };
  uint32_t seed = 777;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  size_t reported = 0;
  for (int step = 0; step < 400; ++step) {
    uint32_t moves = step % 50 < 25 ? 1 : 12;
    for (uint32_t k = 0; k < moves; ++k) {
      size_t i = next(static_cast<uint32_t>(home.size()));
      auto wobble = [&next] { return (static_cast<float>(next(21)) - 10) * 0.03f; };
      Vec2 to{home[i].x + wobble(), home[i].y + wobble()};
      fast.setPosition(fastBalls[i], to);
      full.setPosition(fullBalls[i], to);
    }
    fast.stepFixed();
    full.stepFixed();
    Lines fastLines = fastLog.take();
    reported += fastLines.size();
    ASSERT_EQ(fastLines, heard(fullLog.take())) << "step " << step;
  }
  EXPECT_GT(reported, 400u) << "the hearing cells saw the balls";
}

TEST_F(Board, ABodyThatStartsToHearBeginsThePairsItIsInAndEndsThemWhenItStops) {
  BodyId a = circleBody(world, 1, {0, 0}, BodyType::Static, true);
  BodyId b = circleBody(world, 2, {0.6f, 0}, BodyType::Kinematic, true);
  BodyId far = circleBody(world, 3, {5, 0}, BodyType::Kinematic, true);
  for (BodyId body : {a, b, far}) world.setHearsTriggers(body, false);
  settle(world, log);
  world.setPosition(b, {0.5f, 0});
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{}) << "nobody hears";
  world.setHearsTriggers(b, true);
  world.stepFixed();
  world.stepFixed();
  EXPECT_EQ(log.take(), (Lines{"Begin 1-2", "Stay 1-2"}));
  world.setHearsTriggers(b, false);
  world.stepFixed();
  world.stepFixed();
  EXPECT_EQ(log.take(), Lines{"End 1-2"});
}
