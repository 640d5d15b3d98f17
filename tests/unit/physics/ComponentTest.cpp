/*
 * Drives a real Engine with a PhysicsSystem and checks what game code sees of the physics: contact
 * hooks on behaviours, the body moving its object, and overlap queries that follow objects as they
 * are moved, hidden or shown. The tests build objects, run frames, then read the strings that
 * Listener put in the shared log, or ask for overlaps directly. Most changes need a frame before a
 * query shows them; HeldSync is tested as the way to do without one. Compile-time checks cover
 * which hooks a component type is found to have.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"

using namespace engine;

namespace {

// Logs a hook call as "object:what:other", such as "ball:hit:ground", so that a test can count
// exact strings. The log belongs to the test and must outlive the component.
struct Listener : Behaviour {
  std::vector<std::string>* log;
  explicit Listener(std::vector<std::string>* l) : log(l) {}
  void note(const char* what, const Contact& c) {
    log->push_back(gameObject()->name() + ":" + what + ":" + (c.other ? c.other->name() : "?"));
  }
  void onCollisionEnter(const Contact& c) override { note("hit", c); }
  void onTriggerEnter(const Contact& c) override {
    note("enter", c);
    // Comes after note(), which still reads this object's name.
    if (destroyOnTrigger) engine().destroy(gameObject());
  }
  void onTriggerExit(const Contact& c) override { note("exit", c); }
  bool destroyOnTrigger = false;
};

// Physics skips the trigger pairs of objects whose components have no trigger hook: the hooks a
// type has are read from its declaration, so each way of having one must count.
struct Mover : Behaviour {
  void update() override {}
};
// One trigger hook of the three is enough to set kHearsTriggers, and the collision bit must stay
// clear.
struct ExitOnly : Behaviour {
  void onTriggerExit(const Contact&) override {}
};
// Declares no hook itself, so the hooks have to be found through its base.
struct HeirOfListener : Listener {
  using Listener::Listener;
};
// The override is private here, because a class hides its members by default. It must count all
// the same.
class HiddenHook : public Behaviour {
  void onTriggerStay(const Contact&) override {}
};
static_assert(ContactHooksOf<Mover>() == 0);
static_assert(ContactHooksOf<CircleCollider2D>() == 0);
static_assert(ContactHooksOf<ExitOnly>() == kHearsTriggers);
static_assert(ContactHooksOf<Listener>() == (kHearsTriggers | kHearsCollisions));
static_assert(ContactHooksOf<HeirOfListener>() == (kHearsTriggers | kHearsCollisions));
static_assert(ContactHooksOf<HiddenHook>() == kHearsTriggers);

struct PhysicsFixture : ::testing::Test {
  // Declared before the engine, so it is destroyed after it and the listeners' pointers stay good
  // until the engine is gone.
  std::vector<std::string> log;
  Engine engine;
  PhysicsSystem* physics = nullptr;
  void SetUp() override {
    // The builder adds nothing and reports success, so the tests start from an empty scene.
    engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
    ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
    physics = engine.addSystem<PhysicsSystem>(engine);
  }
  // Makes a dynamic circle of radius 0.5 on layer 13 whose Listener writes to the fixture's log.
  // With trigger set it reports overlaps instead of bouncing or resting.
  GameObject* fallingBall(const char* name, Vec3 at, bool trigger) {
    GameObject* o = engine.createObject(name);
    o->setPosition(at);
    o->setLayer(13);
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->bodyType = BodyType::Dynamic;
    auto* c = o->addComponent<CircleCollider2D>();
    c->radius = 0.5f;
    c->isTrigger = trigger;
    o->addComponent<Listener>(&log);
    return o;
  }
};

}  // namespace

// The ground's top face is at -2 + 0.5 = -1.5, so a ball of radius 0.5 comes to rest with its
// centre near -1. The ground has a collider but no Rigidbody2D and still gets its own hook call.
// The counts of one show that resting does not report the hit again.
TEST_F(PhysicsFixture, FallingBallHitsTheGroundAndIsMovedByTheBody) {
  GameObject* ground = engine.createObject("ground");
  ground->setPosition({0, -2, 0});
  ground->addComponent<BoxCollider2D>()->size = {10, 1};
  ground->addComponent<Listener>(&log);
  GameObject* ball = fallingBall("ball", {0, 0, 0}, false);
  engine.runFrames(120);
  EXPECT_LT(ball->position().y, -0.5f);
  EXPECT_GT(ball->position().y, -1.2f) << "rests on the ground";
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ball:hit:ground"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ground:hit:ball"), 1);
}

TEST_F(PhysicsFixture, TriggerPotSeesTheBallAndMayDestroyItInTheHook) {
  GameObject* pot = engine.createObject("pot");
  pot->setPosition({0, -3, 0});
  auto* box = pot->addComponent<BoxCollider2D>();
  box->size = {2, 1};
  box->isTrigger = true;
  GameObject* ball = fallingBall("ball", {0, 0, 0}, true);
  ball->getComponent<Listener>()->destroyOnTrigger = true;
  // Taken while the ball lives: after the run the raw pointer may no longer be used, but the
  // handle can still be asked and reads as empty.
  Handle<GameObject> h(ball);
  engine.runFrames(90);
  EXPECT_FALSE(h);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ball:enter:pot"), 1);
}

TEST_F(PhysicsFixture, OverlapFindsOnlyActiveObjectsOnTheAskedLayers) {
  auto place = [&](const char* name, Vec3 at, int layer) {
    GameObject* o = engine.createObject(name);
    o->setPosition(at);
    o->setLayer(layer);
    o->setLocalScale({0.5f, 0.5f, 1});
    o->addComponent<CircleCollider2D>()->radius = 1.0f;  // 0.5 world units after scaling
    return o;
  };
  GameObject* board = place("board", {0, 0, 0}, 9);
  place("falling", {0.2f, 0, 0}, 13);
  GameObject* far = place("far", {3, 0, 0}, 9);
  // Lets physics take in the new objects. The query circle spans x 0.4 to 0.8: board reaches 0.5
  // and is hit, falling reaches 0.7 but is on layer 13, and far starts at 2.5.
  engine.runFrame();
  auto hits = physics->overlapCircleAll({0.6f, 0}, 0.2f, layerBit(9));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->gameObject(), board);
  board->setActive(false);
  engine.runFrame();
  EXPECT_TRUE(physics->overlapCircleAll({0.6f, 0}, 0.2f, layerBit(9)).empty());
  far->setPosition({0.8f, 0, 0});
  engine.runFrame();
  EXPECT_EQ(physics->overlapCircle({0.6f, 0}, 0.2f, layerBit(9))->gameObject(), far)
      << "a collider without a body follows its object";
}

// The collider's own object is never touched; its world place changes through the parents alone,
// which the sync has to notice.
TEST_F(PhysicsFixture, OverlapFollowsAColliderMovedByAParentUpTheChain) {
  GameObject* board = engine.createObject("board");
  GameObject* row = engine.createObject("row", board);
  GameObject* cell = engine.createObject("cell", row);
  cell->setLayer(9);
  cell->setLocalPosition({1, 0, 0});
  cell->addComponent<CircleCollider2D>()->radius = 0.3f;
  engine.runFrame();
  EXPECT_NE(physics->overlapCircle({1, 0}, 0.1f, layerBit(9)), nullptr);
  const std::vector<std::pair<const char*, std::function<void()>>> moves{
      {"grandparent moved", [&] { board->setLocalPosition({0, 4, 0}); }},
      {"parent turned", [&] { row->setLocalRotation(90); }},
      {"parent scaled", [&] { row->setLocalScale({3, 3, 1}); }},
  };
  // The moves add up: the cell goes from (1, 0) to (1, 4), then (0, 5), then (0, 7). Both places
  // are read from the cell itself, and they lie far enough apart that the old one must be empty
  // even when the collider has grown to radius 0.9.
  for (const auto& [what, move] : moves) {
    Vec3 before = cell->position();
    move();
    Vec3 now = cell->position();
    engine.runFrame();
    EXPECT_EQ(physics->overlapCircle({before.x, before.y}, 0.1f, layerBit(9)), nullptr) << what;
    EXPECT_NE(physics->overlapCircle({now.x, now.y}, 0.1f, layerBit(9)), nullptr) << what;
  }
}

TEST_F(PhysicsFixture, HeldSyncBringsTheWorldUpToDateAtTheFirstQueryOfEachHold) {
  GameObject* cell = engine.createObject("cell");
  cell->setLayer(9);
  cell->addComponent<CircleCollider2D>()->radius = 0.3f;
  engine.runFrame();
  // The second round shows that a new hold syncs again instead of relying on what the first one
  // did.
  for (float x : {2.0f, 4.0f}) {
    cell->setPosition({x, 0, 0});  // moved since the last query, without a frame
    PhysicsSystem::HeldSync held(*physics);
    EXPECT_NE(physics->overlapCircle({x, 0}, 0.1f, layerBit(9)), nullptr) << x;
    {
      PhysicsSystem::HeldSync inner(*physics);  // nested: the outer hold's sync stands
      EXPECT_NE(physics->overlapCircle({x, 0}, 0.1f, layerBit(9)), nullptr) << x;
    }
    // x - 2 is where the cell stood before this round's move: 0 in the first, 2 in the second.
    EXPECT_EQ(physics->overlapCircle({x - 2, 0}, 0.1f, layerBit(9)), nullptr) << x;
  }
}

TEST_F(PhysicsFixture, AColliderMovedWhileHiddenIsFoundWhereItIsOnceShown) {
  GameObject* cell = engine.createObject("cell");
  cell->setLayer(9);
  cell->setPosition({1, 0, 0});
  cell->addComponent<CircleCollider2D>()->radius = 0.3f;
  engine.runFrame();
  cell->setActive(false);
  cell->setPosition({4, 0, 0});
  // Frames pass while the cell is off, so the move is already old when it is shown again and must
  // not have been lost.
  engine.runFrames(2);
  cell->setActive(true);
  engine.runFrame();
  EXPECT_EQ(physics->overlapCircle({1, 0}, 0.1f, layerBit(9)), nullptr);
  EXPECT_NE(physics->overlapCircle({4, 0}, 0.1f, layerBit(9)), nullptr);
}

namespace {
struct StayCounter : Behaviour {
  int* stays;
  explicit StayCounter(int* s) : stays(s) {}
  void onTriggerStay(const Contact&) override { ++*stays; }
};

// Adds a trigger circle of radius 0.5 and no Rigidbody2D. Two of them 0.6 apart overlap, since
// their radii add up to 1.
GameObject* restingTrigger(Engine& engine, const char* name, Vec3 at) {
  GameObject* o = engine.createObject(name);
  o->setPosition(at);
  auto* c = o->addComponent<CircleCollider2D>();
  c->radius = 0.5f;
  c->isTrigger = true;
  return o;
}
}  // namespace

// Stays are sent on to the behaviours that listen for them, also after a time when nobody on an
// object did, once a listener is added there (its pairs begin for it then).
TEST_F(PhysicsFixture, TriggerStayReachesTheBehavioursThatListen) {
  int heardByCell = 0, heardByBall = 0;
  GameObject* cell = restingTrigger(engine, "cell", {0, 0, 0});
  cell->addComponent<StayCounter>(&heardByCell);
  GameObject* ball = restingTrigger(engine, "ball", {0.6f, 0, 0});
  ball->addComponent<Listener>(&log);  // hears Enter and Exit only
  engine.runFrames(30);
  // The bound is below the 30 frames run, so the test does not depend on the exact step in which
  // stays begin.
  EXPECT_GT(heardByCell, 20);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ball:enter:cell"), 1);

  GameObject* lone = restingTrigger(engine, "lone", {5, 0, 0});
  GameObject* other = restingTrigger(engine, "other", {5.6f, 0, 0});
  engine.runFrames(30);  // nobody on either object listens: physics does not follow their pair
  // heardByBall counts the stays of lone; the ball itself has just a Listener, which has no stay
  // hook.
  lone->addComponent<StayCounter>(&heardByBall);
  lone->addComponent<Listener>(&log);
  engine.runFrames(10);
  EXPECT_EQ(std::count(log.begin(), log.end(), "lone:enter:other"), 1) << "the pair begins for the new listener";
  EXPECT_GE(heardByBall, 7);
  (void)other;
}
