/*
 * Exercises the object side of the engine: lifetime, behaviour hooks, lookups, transforms, change
 * counters and messages. The tests share a fixture that loads an empty scene and can attach
 * Recorder behaviours, whose log is compared with the exact sequence of hooks wanted. Some changes
 * act at once, such as setActive, while destroy and the start hook wait for a frame, so tests run
 * frames or apply the destroys before they check. Lookups are held to the tree's walk order, in
 * which an object's children come before the next root.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Records every hook it receives into a shared log.
struct Recorder : Behaviour {
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void add(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void awake() override { add("awake"); }
  void onEnable() override { add("enable"); }
  void start() override { add("start"); }
  void update() override { add("update"); }
  void lateUpdate() override { add("late"); }
  void onDisable() override { add("disable"); }
  void onDestroy() override { add("destroy"); }
};

struct EngineFixture : ::testing::Test {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls hooks
  Engine engine;
  void SetUp() override {
    // The builder adds nothing and reports success, so a test sees only the objects it makes
    // itself.
    engine.scenes().setBuilder([](Engine&, Scene&, std::string&) { return true; });
    ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single));
  }
  // On an active object outside a batch, awake and enable are already logged when this returns.
  Recorder* recorder(GameObject* o, std::string tag) {
    return o->addComponent<Recorder>(&log, std::move(tag));
  }
};

}  // namespace

TEST_F(EngineFixture, HandleReadsNullOnlyAfterTheDeferredDestroy) {
  GameObject* ball = engine.createObject("ball");
  GameObject* child = engine.createObject("mark", ball);
  Handle<GameObject> hb(ball), hc(child);
  engine.destroy(ball);
  EXPECT_TRUE(hb) << "removal waits for the end of the frame";
  // The raw pointer is still good here because the object lives until the frame ends. After the
  // next frame only the handles may be asked.
  EXPECT_TRUE(ball->isDestroying());
  engine.runFrame();
  EXPECT_FALSE(hb);
  EXPECT_FALSE(hc) << "children go with their parent";
  // A new object may reuse the slot; the old handle must stay null.
  GameObject* other = engine.createObject("other");
  EXPECT_FALSE(hb);
  EXPECT_EQ(Handle<GameObject>(other).get(), other);
}

TEST_F(EngineFixture, DelayedDestroyWaitsGameTime) {
  GameObject* o = engine.createObject("smoke");
  Handle<GameObject> h(o);
  engine.destroy(o, 0.5f);
  // At 60 frames a second 0.5 s is 30 frames: after 29 (0.483 s) the object is there, after 31
  // (0.517 s) it is gone. Checking one frame to either side keeps rounding out of the result.
  engine.runFrames(29);
  EXPECT_TRUE(h);
  engine.runFrames(2);
  EXPECT_FALSE(h);
}

TEST_F(EngineFixture, LifecycleOrder) {
  GameObject* o = engine.createObject("a");
  recorder(o, "a");
  engine.runFrame();
  // Switching off and on between frames logs disable and enable but no second start. The destroy
  // then adds disable and destroy.
  o->setActive(false);
  o->setActive(true);
  engine.destroy(o);
  engine.runFrame();
  // An object waiting for removal gets no more frame hooks.
  std::vector<std::string> want = {"a:awake", "a:enable", "a:start", "a:update",  "a:late",
                                   "a:disable", "a:enable", "a:disable", "a:destroy"};
  EXPECT_EQ(log, want);
}

TEST_F(EngineFixture, BatchAwakesEverythingBeforeEnabling) {
  // Hooks are held back until endBatch, which runs awake on both behaviours before it enables
  // either. An enable hook can therefore rely on the rest of its batch being awake.
  engine.beginBatch();
  GameObject* a = engine.createObject("a");
  GameObject* b = engine.createObject("b");
  recorder(a, "a");
  recorder(b, "b");
  EXPECT_TRUE(log.empty());
  engine.endBatch();
  std::vector<std::string> want = {"a:awake", "b:awake", "a:enable", "b:enable"};
  EXPECT_EQ(log, want);
}

TEST_F(EngineFixture, InactiveObjectsAreNotAwokenUntilShown) {
  GameObject* dialog = engine.createObject("Dialog");
  // Hidden before the recorder is added, or awake and enable would be logged straight away.
  dialog->setActive(false);
  recorder(dialog, "d");
  engine.runFrame();
  EXPECT_TRUE(log.empty());
  dialog->setActive(true);
  engine.runFrame();
  std::vector<std::string> want = {"d:awake", "d:enable", "d:start", "d:update", "d:late"};
  EXPECT_EQ(log, want);
}

TEST_F(EngineFixture, FindByNamePathAndTag) {
  GameObject* canvas = engine.createObject("Canvas");
  GameObject* bar = engine.createObject("BottomBar", canvas);
  GameObject* add = engine.createObject("AddTenBall", bar);
  add->setTag("boost");
  EXPECT_EQ(engine.find("AddTenBall"), add);
  EXPECT_EQ(engine.find("Canvas/BottomBar/AddTenBall"), add);
  EXPECT_EQ(canvas->find("BottomBar/AddTenBall"), add);
  EXPECT_EQ(engine.findWithTag("boost"), add);
  EXPECT_EQ(add->path(), "Canvas/BottomBar/AddTenBall");
  bar->setActive(false);
  EXPECT_EQ(engine.find("AddTenBall"), nullptr) << "global find sees active objects only";
  EXPECT_EQ(canvas->find("BottomBar/AddTenBall"), add) << "child lookup includes inactive ones";
}

// The tag lookups answer from an index of tagged objects; they must give what a walk of the tree
// gives (active objects only, in walk order) through moves, reorders, retags, hides and destroys.
TEST_F(EngineFixture, TagLookupsMatchTheWalkThroughChanges) {
  // Gives the reference answer by visiting the whole tree. activeSelf tells only of an object's
  // own switch, so the ancestors are checked too: with board hidden, its balls drop out although
  // their own switches are on.
  auto walked = [&](std::string_view tag) {
    std::vector<GameObject*> out;
    engine.forEachObject([&](GameObject& o) {
      bool active = true;
      for (const GameObject* a = &o; a; a = a->parent()) active = active && a->activeSelf();
      if (active && o.compareTag(tag)) out.push_back(&o);
    });
    return out;
  };
  GameObject* board = engine.createObject("board");
  GameObject* falls = engine.createObject("falls");
  std::vector<GameObject*> balls;
  // b1, b3 and b5 become "Ball"; b0, b2 and b4 become "red".
  for (int i = 0; i < 6; ++i) {
    balls.push_back(engine.createObject("b" + std::to_string(i), board));
    balls.back()->setTag(i % 2 ? "Ball" : "red");
  }
  // The steps build on one another, so their order matters. After the second one the walk meets
  // the "Ball" objects as b5, b1, b3, no longer in the order they were tagged.
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"as made", [] {}},
      {"last moved first", [&] { balls[5]->setSiblingIndex(0); }},
      {"one falls to a root", [&] { balls[3]->setParent(nullptr); }},
      {"one under a later root", [&] { balls[1]->setParent(falls); }},
      {"retagged", [&] { balls[0]->setTag("Ball"); }},
      {"untagged", [&] { balls[5]->setTag("Untagged"); }},
      {"parent hidden", [&] { board->setActive(false); }},
      {"parent shown", [&] { board->setActive(true); }},
      {"one destroyed", [&] {
         engine.destroy(balls[0]);
         // No frame runs in this test, so the deferred destroy is carried out by hand before the
         // lookups are compared.
         engine.applyDestroys();
       }},
      {"many more than the index orders", [&] {
         // Odd i go under falls and even i under board, 40 each, so the order of creation differs
         // from the walk order.
         for (int i = 0; i < 80; ++i) engine.createObject("m", i % 2 ? falls : board)->setTag("Ball");
       }},
  };
  for (const auto& [what, apply] : steps) {
    apply();
    // No object carries "never"; it covers the empty result, where findWithTag must give null.
    for (const char* tag : {"Ball", "red", "Untagged", "never"}) {
      std::vector<GameObject*> want = walked(tag);
      EXPECT_EQ(engine.findAllWithTag(tag), want) << what << ", tag " << tag;
      EXPECT_EQ(engine.findWithTag(tag), want.empty() ? nullptr : want[0]) << what << ", tag " << tag;
    }
  }
}

TEST_F(EngineFixture, WorldTransformThroughParents) {
  GameObject* parent = engine.createObject("p");
  parent->setLocalPosition({10, 0});
  parent->setLocalRotation(90);
  parent->setLocalScale({2, 2, 1});
  GameObject* child = engine.createObject("c", parent);
  child->setLocalPosition({1, 0});
  // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
  // moves by (10, 0) to (10, 2).
  Vec3 p = child->position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // A world position is turned back into a local one, here (0, 5): doubled to (0, 10), turned to
  // (-10, 0) and moved by (10, 0), it lands on (0, 0).
  child->setPosition({0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-5);
  EXPECT_NEAR(child->position().y, 0, 1e-5);
  // Leaving the parent keeps the world position by default, so the local (0, 5) has to become (0,
  // 0).
  child->setParent(nullptr);
  EXPECT_NEAR(child->position().x, 0, 1e-5);
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(EngineFixture, WorldTransformStampMovesWithEveryChangeUpTheChain) {
  GameObject* root = engine.createObject("root");
  GameObject* mid = engine.createObject("mid", root);
  GameObject* leaf = engine.createObject("leaf", mid);
  GameObject* other = engine.createObject("other");
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The seventh step puts mid, and leaf with it, under other. From then on other is the root whose
  // moves must reach leaf, which the eighth step checks.
  const std::vector<Change> changes{
      {"leaf local position", [&] { leaf->setLocalPosition({1, 0}); }},
      {"leaf world position", [&] { leaf->setPosition({2, 0}); }},
      {"leaf rotation", [&] { leaf->setRotation(30); }},
      {"mid local rotation", [&] { mid->setLocalRotation(45); }},
      {"mid scale", [&] { mid->setLocalScale({2, 2, 1}); }},
      {"root position", [&] { root->setLocalPosition({0, 5}); }},
      {"mid moved under another parent", [&] { mid->setParent(other, false); }},
      {"old root moved after the move", [&] { other->setLocalPosition({3, 3}); }},
  };
  for (const Change& c : changes) {
    // Only a difference is required, not how far the stamp moves.
    uint64_t before = leaf->worldTransformStamp();
    c.apply();
    EXPECT_NE(leaf->worldTransformStamp(), before) << c.what;
  }
  uint64_t settled = leaf->worldTransformStamp();
  root->setLocalPosition({9, 9});  // no longer above the leaf
  engine.createObject("sibling", other)->setLocalPosition({1, 1});
  EXPECT_EQ(leaf->worldTransformStamp(), settled) << "changes outside the chain leave the stamp alone";
}

TEST_F(EngineFixture, ChildrenChangeCountMovesWithTheListAndTheChildrensTags) {
  GameObject* board = engine.createObject("board");
  GameObject* elsewhere = engine.createObject("elsewhere");
  GameObject* a = engine.createObject("a", board);
  GameObject* b = engine.createObject("b", board);
  GameObject* c = engine.createObject("c", elsewhere);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // c has to come in before it can move out, and b goes last because an earlier step still uses
  // it. destroyImmediate takes effect within its step, so the count can be read without running a
  // frame.
  const std::vector<Change> changes{
      {"a child created", [&] { engine.createObject("d", board); }},
      {"a child's tag", [&] { a->setTag("red"); }},
      {"a child moved among its siblings", [&] { b->setSiblingIndex(0); }},
      {"an object moved in", [&] { c->setParent(board); }},
      {"a child moved out", [&] { c->setParent(elsewhere); }},
      {"a child destroyed", [&] { engine.destroyImmediate(b); }},
  };
  for (const Change& ch : changes) {
    uint64_t before = board->childrenChanges();
    ch.apply();
    EXPECT_NE(board->childrenChanges(), before) << ch.what;
  }
  uint64_t settled = board->childrenChanges();
  a->setLocalPosition({1, 1});
  engine.createObject("grandchild", a)->setTag("blue");
  // c is back under elsewhere by now, so its tag must not count for board.
  c->setTag("green");
  EXPECT_EQ(board->childrenChanges(), settled) << "moves, grandchildren and other objects' children leave it alone";
}

TEST_F(EngineFixture, MessagesReachRegisteredHandlers) {
  GameObject* o = engine.createObject("Creator");
  auto* r = recorder(o, "c");
  int calls = 0;
  r->onMessage("OnFinish", [&] { ++calls; });
  EXPECT_TRUE(o->sendMessage("OnFinish"));
  // A message without a handler is no error; the result just says that nobody took it.
  EXPECT_FALSE(o->sendMessage("Missing"));
  EXPECT_EQ(calls, 1);
}

TEST_F(EngineFixture, ABehaviourSwitchedOnLaterStartsBeforeItsFirstUpdate) {
  GameObject* o = engine.createObject("ball");
  Recorder* r = recorder(o, "b");
  r->setEnabled(false);
  engine.runFrames(2);
  r->setEnabled(true);
  r->setEnabled(false);  // off again before its turn: no start yet
  engine.runFrame();
  r->setEnabled(true);
  engine.runFrame();
  // The frames run while the behaviour is off leave no entry. Start is held until a frame finds it
  // enabled, and then comes right before the first update.
  std::vector<std::string> want = {"b:awake", "b:enable", "b:disable", "b:enable", "b:disable",
                                   "b:enable", "b:start", "b:update", "b:late"};
  EXPECT_EQ(log, want);
}

namespace {
// Has only a late hook: the frame loop learns that update is empty and keeps calling lateUpdate.
struct LateOnly : Behaviour {
  int late = 0;
  void lateUpdate() override { ++late; }
};
}  // namespace

TEST_F(EngineFixture, EmptyFrameHooksAreSkippedOthersStillRun) {
  auto* b = engine.createObject("late")->addComponent<LateOnly>();
  engine.runFrames(5);
  EXPECT_EQ(b->late, 5);
}

TEST_F(EngineFixture, FrameHooksRunInTheOrderBehavioursCameWhateverOrderTheyStarted) {
  // c starts first, a last, b is switched off and on again after it started; many behaviours that
  // never start and one that leaves sit between them.
  GameObject* o = engine.createObject("o");
  Recorder* a = recorder(o, "a");
  a->setEnabled(false);
  Recorder* b = recorder(o, "b");
  b->setEnabled(false);
  for (int i = 0; i < 100; ++i) engine.createObject("idle")->addComponent<LateOnly>()->setEnabled(false);
  GameObject* gone = engine.createObject("gone");
  recorder(gone, "x");
  recorder(o, "c");
  engine.runFrame();
  b->setEnabled(true);
  engine.runFrame();
  a->setEnabled(true);
  b->setEnabled(false);
  b->setEnabled(true);
  engine.destroy(gone);
  engine.runFrame();
  // Drops what the starts logged, so that one settled frame is compared. By now c has started in
  // the first frame, b in the second and a in the third, and x is gone.
  log.clear();
  engine.runFrame();
  std::vector<std::string> want = {"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"};
  EXPECT_EQ(log, want);
}

TEST_F(EngineFixture, FindByNameTakesTheFirstInWalkOrderAndFollowsRenames) {
  // Made in one order, walked in another: the child of the first root comes before the second root.
  GameObject* first = engine.createObject("First");
  GameObject* second = engine.createObject("Star");
  GameObject* deep = engine.createObject("Star", first);
  EXPECT_EQ(engine.find("Star"), deep);
  first->setActive(false);
  EXPECT_EQ(engine.find("Star"), second);
  first->setActive(true);
  deep->setName("Moon");
  EXPECT_EQ(engine.find("Star"), second);
  EXPECT_EQ(engine.find("Moon"), deep);
  engine.destroy(second);
  engine.runFrame();
  EXPECT_EQ(engine.find("Star"), nullptr);
  // A name many objects share is found the same way.
  std::vector<GameObject*> dots;
  // Dots 0 to 9 become roots after First, and dots 10 to 19 its children. The walk enters First
  // before it goes on to the later roots, so dots[10] wins although ten others are older.
  for (int i = 0; i < 20; ++i) dots.push_back(engine.createObject("Dot", i < 10 ? nullptr : first));
  EXPECT_EQ(engine.find("Dot"), dots[10]);
}
