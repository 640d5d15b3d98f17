/*
 * Checks PhysicsWorld without the engine around it: overlap queries by layer, rotation in degrees,
 * ids after destruction, how step() splits time into fixed steps, and gravity. Each test makes its
 * own world, so no state passes between them. The expected numbers rest on the world's defaults, a
 * step of 0.02 s and gravity of -9.81.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Leaves the body type at its default and gives the circle a radius of 0.5.
BodyId staticCircle(PhysicsWorld& world, uint64_t user, Vec2 at, int layer, bool trigger = false) {
  BodyDef def;
  def.position = at;
  def.layer = layer;
  BodyId body = world.createBody(user, def);
  ColliderDef circle;
  circle.radius = 0.5f;
  circle.isTrigger = trigger;
  world.addCircle(body, circle);
  return body;
}

// Keeps the order of the hits. The tests compare whole vectors, so they also require the query to
// return bodies in the order they were made.
std::vector<uint64_t> users(const std::vector<OverlapHit>& hits) {
  std::vector<uint64_t> out;
  for (const OverlapHit& hit : hits) out.push_back(hit.userId);
  return out;
}

TEST(PhysicsWorld, OverlapCircleFindsOnlyBodiesOnTheGivenLayers) {
  PhysicsWorld world;
  staticCircle(world, 1, {0, 0}, 9);
  staticCircle(world, 2, {0.8f, 0}, 9);
  staticCircle(world, 3, {0, 0.8f}, 13);
  staticCircle(world, 4, {-0.8f, 0}, 0);
  staticCircle(world, 5, {5, 0}, 9);  // on the layer but out of reach
  staticCircle(world, 6, {0, -0.8f}, 9, true);

  // A circle 0.8 away is within reach because 0.5 + 0.75 = 1.25; the one at 5 is not.
  EXPECT_EQ(users(world.overlapCircle({0, 0}, 0.75f, layerBit(9))), (std::vector<uint64_t>{1, 2, 6}));
  // The last argument leaves out triggers, and with them body 6.
  EXPECT_EQ(users(world.overlapCircle({0, 0}, 0.75f, layerBit(9), false)), (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(users(world.overlapCircle({0, 0}, 0.75f, layerBit(13) | layerBit(0))),
            (std::vector<uint64_t>{3, 4}));
  EXPECT_EQ(users(world.overlapCircle({0, 0}, 0.75f, kAllLayers)), (std::vector<uint64_t>{1, 2, 3, 4, 6}));
  EXPECT_TRUE(world.overlapCircle({0, 0}, 0.75f, 0).empty());
}

TEST(PhysicsWorld, OverlapCircleSkipsDisabledCollidersAndBodies) {
  PhysicsWorld world;
  BodyId a = staticCircle(world, 1, {0, 0}, 9);
  BodyId b = staticCircle(world, 2, {0.5f, 0}, 9);
  // One circle is switched off through its collider and the other through its body; either must
  // hide it from queries.
  world.setColliderEnabled(world.colliders(a).front(), false);
  world.setEnabled(b, false);
  EXPECT_TRUE(world.overlapCircle({0, 0}, 1, kAllLayers).empty());
  world.setColliderEnabled(world.colliders(a).front(), true);
  world.setEnabled(b, true);
  EXPECT_EQ(users(world.overlapCircle({0, 0}, 1, kAllLayers)), (std::vector<uint64_t>{1, 2}));
  world.setLayer(a, 4);
  EXPECT_EQ(users(world.overlapCircle({0, 0}, 1, layerBit(4))), (std::vector<uint64_t>{1}));
}

TEST(PhysicsWorld, RotationRoundTripsInDegrees) {
  PhysicsWorld world;
  BodyId body = world.createBody(1, BodyDef{});
  // Angles past a full turn must not be wrapped: 725 comes back as 725, not 5.
  for (float degrees : {0.0f, 30.0f, 90.0f, -45.0f, 180.0f, 359.5f, 725.0f}) {
    world.setTransform(body, {1, 2}, degrees);
    EXPECT_NEAR(world.rotation(body), degrees, 1e-3f);
    EXPECT_NEAR(physicsToDegrees(degreesToPhysics(degrees)), degrees, 1e-3f);
  }
  BodyDef def;
  def.rotation = 60;
  EXPECT_NEAR(world.rotation(world.createBody(2, def)), 60.0f, 1e-4f);
}

// Positive rotation turns counter-clockwise: a box one unit to the right of a body turned by
// +90 degrees ends up one unit above it, as the engine's own rotateDeg says.
TEST(PhysicsWorld, PositiveRotationTurnsCounterClockwise) {
  PhysicsWorld world({0, 0});
  BodyId body = world.createBody(1, BodyDef{});
  ColliderDef box;
  box.offset = {1, 0};
  box.size = {0.2f, 0.2f};
  world.addBox(body, box);
  world.setRotation(body, 90);
  // This is (0, 1). A turn the other way would put the box at (0, -1), which must be empty.
  Vec2 expected = rotateDeg({1, 0}, 90);
  EXPECT_EQ(world.overlapCircle(expected, 0.05f, kAllLayers).size(), 1u);
  EXPECT_TRUE(world.overlapCircle({0, -1}, 0.05f, kAllLayers).empty());

  // A static body is not moved by a step, so the body is made kinematic for its angular velocity
  // to count. One step of 0.02 s turns it by 1.8 degrees.
  world.setBodyType(body, BodyType::Kinematic);
  world.setRotation(body, 0);
  world.setAngularVelocity(body, 90);  // degrees per second
  world.stepFixed();
  EXPECT_NEAR(world.rotation(body), 90 * world.fixedStep(), 1e-3f);
  EXPECT_NEAR(world.angularVelocity(body), 90.0f, 1e-3f);
}

TEST(PhysicsWorld, IdsOfDestroyedBodiesStayInvalidWhenTheSlotIsReused) {
  PhysicsWorld world;
  BodyId first = staticCircle(world, 1, {0, 0}, 0);
  ColliderId firstCollider = world.colliders(first).front();
  world.destroyBody(first);
  BodyId second = staticCircle(world, 2, {0, 0}, 0);
  EXPECT_EQ(first.index, second.index) << "the slot is reused";
  EXPECT_FALSE(world.isValid(first));
  EXPECT_FALSE(world.isValid(firstCollider));
  EXPECT_TRUE(world.isValid(second));
  // A stale id yields user id 0, not that of the body now in the slot.
  EXPECT_EQ(world.userId(first), 0u);
  EXPECT_EQ(world.userId(second), 2u);
  world.setTransform(first, {5, 5}, 0);  // ignored
  EXPECT_EQ(world.position(second), (Vec2{0, 0}));
  EXPECT_FALSE(world.isValid(BodyId{}));
  EXPECT_EQ(world.addCircle(first, ColliderDef{}), ColliderId{}) << "nothing is added to a gone body";
}

TEST(PhysicsWorld, StepRunsWholeSubStepsAndCarriesTheRest) {
  PhysicsWorld world;
  EXPECT_FLOAT_EQ(world.fixedStep(), 0.02f);
  // Two steps use 0.04 and leave 0.01 for the next call.
  EXPECT_EQ(world.step(0.05f), 2);
  EXPECT_EQ(world.step(0.01f), 1) << "0.01 carried over plus 0.01";
  EXPECT_EQ(world.step(0.01f), 0);
  // 0.01 carried plus 0.02 gives one step and leaves 0.01 again, which the shorter step set below
  // starts with.
  EXPECT_EQ(world.step(1.0f / 50.0f), 1);
  world.setFixedStep(1.0f / 60.0f);
  EXPECT_EQ(world.step(1.0f / 60.0f), 1);
  world.setMaxSubSteps(3);
  EXPECT_EQ(world.step(1.0f), 3) << "a long stall is cut off";
  EXPECT_EQ(world.step(1.0f / 60.0f), 1) << "and not made up afterwards";
}

TEST(PhysicsWorld, GravityScaleAndGravity) {
  PhysicsWorld world;
  EXPECT_EQ(world.gravity(), (Vec2{0, -9.81f}));
  BodyDef def;
  def.type = BodyType::Dynamic;
  BodyId normal = world.createBody(1, def);
  def.gravityScale = 0;
  BodyId floating = world.createBody(2, def);
  for (BodyId b : {normal, floating}) world.addCircle(b, ColliderDef{});
  // Both circles sit at the origin on the same layer; without this they would push each other
  // apart and spoil the velocities.
  world.setLayerCollision(0, 0, false);
  // 50 steps of 0.02 s make one second, so the speed should equal gravity.
  for (int i = 0; i < 50; ++i) world.stepFixed();
  EXPECT_NEAR(world.velocity(normal).y, -9.81f, 0.1f);
  EXPECT_EQ(world.velocity(floating).y, 0.0f);
  world.setGravity({0, 0});
  world.setGravityScale(floating, 1);
  world.setVelocity(floating, {1, 0});
  world.stepFixed();
  // Exact, since without gravity nothing may change the velocity, damping included.
  EXPECT_EQ(world.velocity(floating), (Vec2{1, 0}));
}

}  // namespace
