/*
 * Steps a PhysicsWorld directly and checks which contact events a ball and a floor cause: one
 * Begin, a Stay for each further step together, and one End. A Recorder gathers the events step by
 * step, and history() boils them down to a short string for one pair. The cases cover solid and
 * trigger colliders, mixed body types, destruction from inside the handler, disabling, and layers
 * that do not collide. A handler has to be set before the steps it should see, and endStep() has
 * to follow stepFixed() for the grouping to hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr uint64_t kBall = 101;
constexpr uint64_t kFloor = 202;

// Contact events of one step, each written as "Begin:101-202" etc. (user ids, A first).
struct Recorder {
  std::vector<std::vector<ContactEvent>> steps;
  // The handler captures this, so the Recorder must stay where it is while the world steps.
  void attach(PhysicsWorld& world) {
    world.setEventHandler([this](const ContactEvent& e) { current.push_back(e); });
  }
  // Closes the group of the step just made. A step without events leaves an empty group, so the
  // index in steps is the number of the step.
  void endStep() {
    steps.push_back(current);
    current.clear();
  }
  std::vector<ContactEvent> current;
};

const char* kindName(ContactKind kind) {
  switch (kind) {
    case ContactKind::Begin: return "Begin";
    case ContactKind::Stay: return "Stay";
    case ContactKind::End: return "End";
  }
  return "?";
}

// The kinds reported for one pair over a run, with repeats of Stay collapsed: "Begin Stay End".
std::string history(const std::vector<std::vector<ContactEvent>>& steps, uint64_t a, uint64_t b) {
  std::string out;
  std::string last;
  for (const auto& step : steps) {
    for (const ContactEvent& e : step) {
      // Which of the two is A is not taken for granted, so both orders count as the same pair.
      bool pair = (e.userA == a && e.userB == b) || (e.userA == b && e.userB == a);
      if (!pair) continue;
      std::string kind = kindName(e.kind);
      // last is kept from one step to the next, so a long rest gives a single "Stay". Begin and
      // End are not collapsed: a contact that flickers shows up as "Begin End Begin" and fails the
      // comparison.
      if (kind == "Stay" && last == "Stay") continue;
      out += (out.empty() ? "" : " ") + kind;
      last = kind;
    }
  }
  return out;
}

BodyId makeFloor(PhysicsWorld& world, bool trigger, BodyType type = BodyType::Static) {
  BodyDef def;
  def.type = type;
  BodyId floor = world.createBody(kFloor, def);
  ColliderDef box;
  box.size = {10, 1};  // top face at y = 0.5
  box.isTrigger = trigger;
  world.addBox(floor, box);
  return floor;
}

// With radius 0.25 the ball touches the floor when its centre is at 0.5 + 0.25 = 0.75, the height
// the resting checks use.
BodyId makeBall(PhysicsWorld& world, Vec2 at, BodyType type = BodyType::Dynamic, bool trigger = false) {
  BodyDef def;
  def.type = type;
  def.position = at;
  BodyId ball = world.createBody(kBall, def);
  ColliderDef circle;
  circle.radius = 0.25f;
  circle.isTrigger = trigger;
  world.addCircle(ball, circle);
  return ball;
}

TEST(ContactEvents, BallLandingOnABoxBeginsOnceStaysThenEndsWhenItLeaves) {
  PhysicsWorld world;
  Recorder rec;
  rec.attach(world);
  makeFloor(world, false);
  BodyId ball = makeBall(world, {0, 2});

  int beginStep = -1;
  // Ends with the step that brought Begin, so steps.back() below is that step.
  for (int i = 0; i < 200 && beginStep < 0; ++i) {
    world.stepFixed();
    rec.endStep();
    for (const ContactEvent& e : rec.steps.back()) {
      if (e.kind == ContactKind::Begin) beginStep = i;
    }
  }
  ASSERT_GE(beginStep, 0) << "the ball never reached the box";
  const ContactEvent& begin = rec.steps.back().front();
  EXPECT_FALSE(begin.isTrigger);
  EXPECT_NEAR(begin.point.y, 0.5f, 0.05f);
  EXPECT_EQ(world.events().size(), 1u) << "events() holds the last step";

  for (int i = 0; i < 60; ++i) {
    world.stepFixed();
    rec.endStep();
    // Exactly one event, so neither a second Begin nor a doubled Stay can slip in.
    ASSERT_EQ(rec.steps.back().size(), 1u) << "one Stay per step while resting, step " << i;
    EXPECT_EQ(rec.steps.back().front().kind, ContactKind::Stay);
  }
  EXPECT_NEAR(world.position(ball).y, 0.75f, 0.05f) << "the ball rests on the box";

  // Lifts the ball clear to end the contact. The six steps that follow last 0.12 s, in which it
  // falls less than 0.1, so it cannot land again.
  world.setTransform(ball, {0, 5}, 0);
  world.setVelocity(ball, {0, 0});
  world.stepFixed();
  rec.endStep();
  for (int i = 0; i < 5; ++i) {
    world.stepFixed();
    rec.endStep();
  }
  world.stepFixed();
  EXPECT_EQ(history(rec.steps, kBall, kFloor), "Begin Stay End");
}

// One row of the table: the type and trigger flag of both bodies, and whether the pair should
// report at all.
struct TriggerCase {
  const char* name;
  BodyType floorType;
  bool floorTrigger;
  BodyType ballType;
  bool ballTrigger;
  bool reports;
};

// gtest finds this by argument-dependent lookup and prints the name in failures instead of the raw
// bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerContacts : public testing::TestWithParam<TriggerCase> {};

// A ball is carried through the floor by hand; triggers see it whatever the body types, as long as
// one of the two bodies can move.
TEST_P(TriggerContacts, TriggerOverlapReportsBeginStayEnd) {
  const TriggerCase& c = GetParam();
  // No gravity, so a dynamic ball stays where the loop puts it.
  PhysicsWorld world({0, 0});
  Recorder rec;
  rec.attach(world);
  makeFloor(world, c.floorTrigger, c.floorType);
  BodyId ball = makeBall(world, {0, 2}, c.ballType, c.ballTrigger);
  // The pair overlaps while y is between about 0.75 and -0.75. Moves of 0.1 give some 15 steps
  // inside, enough for Begin and Stay, and the ball ends well clear below.
  for (float y = 2.0f; y > -2.0f; y -= 0.1f) {
    world.setTransform(ball, {0, y}, 0);
    world.stepFixed();
    rec.endStep();
  }
  if (!c.reports) {
    EXPECT_EQ(history(rec.steps, kBall, kFloor), "");
    return;
  }
  EXPECT_EQ(history(rec.steps, kBall, kFloor), "Begin Stay End");
  for (const auto& step : rec.steps) {
    for (const ContactEvent& e : step) {
      EXPECT_TRUE(e.isTrigger);
      // In the rows that report, exactly one side is a trigger, so the other one is the solid.
      uint64_t solid = c.floorTrigger ? kBall : kFloor;
      Vec2 solidCentre = e.userA == solid ? e.centerA : e.centerB;
      EXPECT_EQ(e.point, solidCentre) << "a trigger reports where the solid collider is";
    }
  }
}

// The last argument turns a row's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerContacts,
    testing::Values(TriggerCase{"DynamicBallStaticTrigger", BodyType::Static, true, BodyType::Dynamic, false, true},
                    TriggerCase{"TriggerBallStaticBox", BodyType::Static, false, BodyType::Dynamic, true, true},
                    TriggerCase{"KinematicBallStaticTrigger", BodyType::Static, true, BodyType::Kinematic, false, true},
                    TriggerCase{"KinematicTriggerBallKinematicBox", BodyType::Kinematic, false, BodyType::Kinematic, true, true},
                    TriggerCase{"KinematicBallSolidStaticBox", BodyType::Static, false, BodyType::Kinematic, false, false},
                    TriggerCase{"StaticTriggerStaticBall", BodyType::Static, true, BodyType::Static, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A dynamic ball falls through a trigger instead of resting on it.
TEST(ContactEvents, FallingBallPassesThroughATrigger) {
  PhysicsWorld world;
  Recorder rec;
  rec.attach(world);
  makeFloor(world, true);
  BodyId ball = makeBall(world, {0, 2});
  for (int i = 0; i < 100; ++i) {
    world.stepFixed();
    rec.endStep();
  }
  // Below -0.75 the ball has left the floor's underside, so the End must have come too.
  EXPECT_LT(world.position(ball).y, -1.0f);
  EXPECT_EQ(history(rec.steps, kBall, kFloor), "Begin Stay End");
}

// Changes the world from inside its own event delivery: the ids must read as gone at once, while
// the loop that delivers the events carries on.
TEST(ContactEvents, DestroyingBodiesAndCollidersInsideDeliveryIsSafe) {
  PhysicsWorld world;
  BodyId floor = makeFloor(world, true);
  BodyId ball = makeBall(world, {0, 1});
  ColliderId floorCollider = world.colliders(floor).front();

  int handled = 0;
  BodyId spawned;
  world.setEventHandler([&](const ContactEvent& e) {
    ++handled;
    if (e.kind != ContactKind::Begin) return;
    BodyId ballSide = e.userA == kBall ? e.bodyA : e.bodyB;
    world.destroyBody(ballSide);
    EXPECT_FALSE(world.isValid(ballSide)) << "reads as gone at once";
    world.destroyBody(ballSide);  // twice is harmless
    world.destroyCollider(floorCollider);
    EXPECT_FALSE(world.isValid(floorCollider));
    spawned = world.createBody(7, BodyDef{});  // creating is fine too
  });
  // Stops after the first step that delivers anything. The count of one then shows that destroying
  // the pair did not call the handler again within that step.
  for (int i = 0; i < 60 && handled == 0; ++i) world.stepFixed();
  ASSERT_EQ(handled, 1);
  EXPECT_FALSE(world.isValid(ball));
  EXPECT_TRUE(world.isValid(floor));
  EXPECT_TRUE(world.colliders(floor).empty());
  EXPECT_TRUE(world.isValid(spawned));

  // The pair that was cut short reports its end with the owners' ids on the next step.
  std::vector<ContactEvent> next;
  // Replaces the destroying handler, so the next step's events are just collected.
  world.setEventHandler([&](const ContactEvent& e) { next.push_back(e); });
  world.stepFixed();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].kind, ContactKind::End);
  // The sum is 303 whichever side is A.
  EXPECT_EQ(next[0].userA + next[0].userB, kBall + kFloor);
  world.stepFixed();
  EXPECT_TRUE(world.events().empty());
}

TEST(ContactEvents, DisablingAColliderOrBodyEndsItsContacts) {
  for (bool wholeBody : {false, true}) {
    SCOPED_TRACE(wholeBody ? "body" : "collider");
    // Without gravity the ball stays in the middle of the floor, so whatever ends or begins comes
    // from the switch alone.
    PhysicsWorld world({0, 0});
    Recorder rec;
    rec.attach(world);
    makeFloor(world, true);
    BodyId ball = makeBall(world, {0, 0});
    // Two steps, since the first gives Begin and the second Stay.
    world.stepFixed();
    rec.endStep();
    world.stepFixed();
    rec.endStep();
    if (wholeBody) {
      world.setEnabled(ball, false);
    } else {
      world.setColliderEnabled(world.colliders(ball).front(), false);
    }
    for (int i = 0; i < 3; ++i) {
      world.stepFixed();
      rec.endStep();
    }
    if (wholeBody) {
      world.setEnabled(ball, true);
    } else {
      world.setColliderEnabled(world.colliders(ball).front(), true);
    }
    for (int i = 0; i < 3; ++i) {
      world.stepFixed();
      rec.endStep();
    }
    // The second Begin comes from switching back on; the ball was not moved.
    EXPECT_EQ(history(rec.steps, kBall, kFloor), "Begin Stay End Begin Stay");
  }
}

TEST(ContactEvents, LayersThatDoNotCollideNeitherTouchNorReport) {
  PhysicsWorld world;
  world.setLayerCollision(9, 13, false);
  Recorder rec;
  rec.attach(world);
  BodyId floor = makeFloor(world, false);
  // Set after the collider was added, so setLayer has to reach colliders that already exist.
  world.setLayer(floor, 9);
  BodyId ball = makeBall(world, {0, 2});
  world.setLayer(ball, 13);
  for (int i = 0; i < 60; ++i) {
    world.stepFixed();
    rec.endStep();
  }
  EXPECT_LT(world.position(ball).y, 0.0f) << "fell through";
  EXPECT_EQ(history(rec.steps, kBall, kFloor), "");

  // Putting the ball back on a colliding layer makes the pair meet again.
  world.setTransform(ball, {0, 2}, 0);
  // Clears the speed gained in the first fall, nearly 12 units per second after 60 steps, so the
  // second drop starts from rest like the first.
  world.setVelocity(ball, {0, 0});
  world.setLayer(ball, 0);
  for (int i = 0; i < 60; ++i) {
    world.stepFixed();
    rec.endStep();
  }
  EXPECT_NEAR(world.position(ball).y, 0.75f, 0.05f);
  EXPECT_EQ(history(rec.steps, kBall, kFloor), "Begin Stay");
}

}  // namespace
