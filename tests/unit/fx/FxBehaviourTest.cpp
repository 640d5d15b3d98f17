// The presentation behaviours on the frame loop, placed from scene files as the game places them.
#include <gtest/gtest.h>

#include <set>

#include "FxTestSupport.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ScreenSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/physics/PhysicsComponents.h"
#include "fx/ClickOverUI.h"
#include "fx/MyMask.h"
#include "fx/NotUnload.h"
#include "fx/PointerListener.h"
#include "fx/StarFlash.h"
#include "fx/Tweener.h"
#include "fx/VantorEvents.h"
#include "fx/VantorHelper.h"
#include "fx/VantorResolutionManager.h"

using fxtest::FxFixture;
using engine::Vec3;

namespace {
// A canvas on the 1080 x 1920 reference with one element in the middle.
std::string canvasWith(const std::string& element) {
  // The element's text is spliced into the canvas's children as it stands, so it must be one
  // complete JSON object. Tests then reach it by a path that starts with "Canvas/".
  return R"({"objects": [{"name": "Main Camera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"name": "Canvas", "components": [{"Canvas": {}}, {"CanvasScaler": {"referenceResolution": [1080, 1920]}}],
     "children": [)" + element + "]}]}";
}
}  // namespace

// The slide goes from x = 1 to 11 in 2 s and would still be running when the lift starts at 1 s.
// Both are position tweens, so the lift must end the slide and take over from the place it
// reached.
TEST_F(FxFixture, TweensWaitTheirDelayAndANewIdEndsTheRunningTweenOfItsKind) {
  load("tween", R"({"objects": [{"name": "Mover", "transform": {"position": [1, 0, 0]},
    "components": [{"SpriteRenderer": {"sprite": "star"}}],
    "behaviours": [{"Tweener": {
      "positions": [{"id": "slide", "totalTime": 2, "tweenValue": [11, 0, 0]},
                    {"id": "lift", "delay": 1, "totalTime": 1, "ease": "OutQuad", "tweenValue": [0, 5, 0]}],
      "alphas": [{"totalTime": 0, "delay": 0.5, "tweenValue": 0.25}]}}]}]})");
  engine::GameObject* mover = find("Mover");
  auto* sprite = get<engine::SpriteRenderer>("Mover");
  runner.runSeconds(0.45);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  runner.runSeconds(0.1);
  // 0.55 s of 2 s: 1 + 10 * 0.275 = 3.75.
  EXPECT_NEAR(mover->position().x, 3.75f, 0.2f) << "linear: over a quarter of the way";
  EXPECT_FLOAT_EQ(sprite->color.a, 0.25f) << "no time: the target as soon as the delay is over";
  runner.runSeconds(0.45);
  float xAtLift = mover->position().x;
  runner.runSeconds(0.3);
  // The lift heads for (0, 5), so y / 5 is its eased progress from y = 0, and x must have covered
  // the same share of its way to 0. This checks the path without repeating the OutQuad formula.
  EXPECT_FLOAT_EQ(mover->position().x, xAtLift + (0 - xAtLift) * mover->position().y / 5)
      << "only the lift moves the object now, from where the slide left it";
  // Runs past 2 s, where the slide would have ended; an x of 0 instead of 11 shows that it no
  // longer writes the position.
  runner.runSeconds(1.5);
  EXPECT_NEAR(mover->position().x, 0, 1e-4f);
  EXPECT_NEAR(mover->position().y, 5, 1e-4f);
  EXPECT_TRUE(get<Tweener>("Mover")->Finished());
}

// One round lasts 1 s: the rotation takes all of it, "up" the first half and "down" the second.
TEST_F(FxFixture, ALoopingSetRestartsFromTheValuesItCapturedAndKeepsItsDelays) {
  load("loop", R"({"objects": [{"name": "Bobber",
    "behaviours": [{"Tweener": {"loopArray": true,
      "rotations": [{"totalTime": 1, "tweenValue": [0, 0, 90]}],
      "positions": [{"id": "up", "totalTime": 0.5, "tweenValue": [0, 2, 0]},
                    {"id": "down", "delay": 0.5, "totalTime": 0.5, "tweenValue": [0, 0, 0]}]}}]}]})");
  engine::GameObject* o = find("Bobber");
  // A quarter of the turn is 22.5 degrees, and half of the rise to 2 is 1.
  runner.runSeconds(0.25);
  EXPECT_NEAR(o->rotation(), 22.5f, 2);
  EXPECT_NEAR(o->position().y, 1, 0.1f);
  runner.runSeconds(0.5);
  EXPECT_NEAR(o->position().y, 1, 0.15f) << "on the way down";
  // 1.05 s in all, so the second round is about 0.05 s old: near 4.5 degrees and y 0.2.
  runner.runSeconds(0.3);
  // Everything ended; the set started again from 0 degrees and y 0.
  EXPECT_LT(o->rotation(), 10);
  EXPECT_LT(o->position().y, 0.3f);
  // About 0.25 s into the second round. If "down" ignored its delay this time, it would work
  // against the rise.
  runner.runSeconds(0.2);
  EXPECT_NEAR(o->position().y, 1, 0.35f) << "rising again: the delayed tween waits its turn";
  EXPECT_NEAR(o->rotation(), 22.5f, 5);
}

// The timeline is 1 s up, 2 s held and 1 s down. The behaviour sits on the banner, yet the label
// below it must follow the same alpha.
TEST_F(FxFixture, FadeInStayAndOutTouchesEveryImageAndTextBelowAndRunsAgainWhenShown) {
  load("fade", canvasWith(R"({"name": "Banner", "components": [{"Image": {}}],
      "behaviours": [{"VantorUIFadeOutNIn": {"FadeType": "Fade0To1to0", "TimeDuration": 1, "TimeStayAt1": 2}}],
      "children": [{"name": "Label", "components": [{"Text": {"text": "Level 1"}}]}]})"));
  auto* image = get<engine::Image>("Canvas/Banner");
  auto* text = get<engine::Text>("Canvas/Banner/Label");
  runner.runFrames(1);
  EXPECT_LT(image->color.a, 0.05f);
  runner.runSeconds(1.1);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  // 2.6 s in all, still before the hold ends at 3 s.
  runner.runSeconds(1.5);
  EXPECT_FLOAT_EQ(text->color.a, 1) << "it stays at 1 for TimeStayAt1";
  // 4.1 s in all, just past the end of the fade out at 4 s.
  runner.runSeconds(1.5);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(text->color.a, 0);

  engine::GameObject* banner = find("Canvas/Banner");
  // Hiding and showing within one frame is enough to restart the fade from 0.
  banner->setActive(false);
  banner->setActive(true);
  runner.runSeconds(0.5);
  EXPECT_NEAR(text->color.a, 0.5f, 0.05f) << "shown again: the fade runs again";
}

// Three kinds of removal: DestroyParticle counts from its start, DestroySelf from being shown, and
// AutoDestroy only hides its object, so that one can be shown again.
TEST_F(FxFixture, TimedRemovalsCountFromStartOrFromEachShowing) {
  load("timed", R"({"objects": [
    {"name": "Burst", "behaviours": [{"DestroyParticle": {}}]},
    {"name": "Popup", "active": false, "behaviours": [{"DestroySelf": {"delay": 1}}]},
    {"name": "Notice", "active": false, "behaviours": [{"AutoDestroy": {}}]}]})");
  runner.runSeconds(0.6);
  EXPECT_NE(find("Burst"), nullptr);
  runner.runSeconds(0.1);
  EXPECT_EQ(find("Burst"), nullptr) << "gone 0.65 s after it started";

  engine::GameObject* popup = rootNamed("Popup");
  ASSERT_NE(popup, nullptr);
  // Twice the popup's delay passes while it is hidden; a countdown that ran regardless would have
  // destroyed it.
  runner.runSeconds(2);
  EXPECT_FALSE(popup->isDestroying()) << "hidden: no countdown";
  popup->setActive(true);
  runner.runSeconds(1.05);
  // Looked up by name, because the popup pointer must not be used once the object is gone.
  EXPECT_EQ(find("Popup"), nullptr);

  engine::GameObject* notice = rootNamed("Notice");
  ASSERT_NE(notice, nullptr);
  notice->setActive(true);
  runner.runSeconds(2.9);
  EXPECT_TRUE(notice->activeSelf());
  runner.runSeconds(0.2);
  EXPECT_FALSE(notice->activeSelf()) << "hidden 3 s after it was shown";
  notice->setActive(true);
  // Shown for 1.5 s, then hidden and shown again. A countdown left over from the first showing
  // would hide it 1.5 s into the second, well before the 2.9 s checked below.
  runner.runSeconds(1.5);
  notice->setActive(false);
  notice->setActive(true);
  runner.runSeconds(2.9);
  EXPECT_TRUE(notice->activeSelf()) << "each showing counts from its own start";
  runner.runSeconds(0.2);
  EXPECT_FALSE(notice->activeSelf());
}

TEST_F(FxFixture, BonusBadgeFollowsItsAmount) {
  load("badge", canvasWith(R"({"name": "Badge", "components": [{"Image": {"sprite": "star"}}, {"Text": {"text": "0"}}],
      "behaviours": [{"BonusDescription": {"desimages": ["target_star_1", "target_star_2", "target_star_3"]}}]})"));
  auto* image = get<engine::Image>("Canvas/Badge");
  auto* text = get<engine::Text>("Canvas/Badge");
  runner.runFrames(1);
  EXPECT_EQ(image->sprite, "star") << "\"0\" keeps the current picture";
  // The order of the cases matters: "0" comes after "300" and must keep that amount's picture,
  // target_star_2.
  for (auto [amount, sprite] : {std::pair{"600", "target_star_1"}, {"300", "target_star_2"}, {"0", "target_star_2"},
                                {"20", "target_star_3"}}) {
    text->text = amount;
    // The badge reads the text as frames run, so a changed amount needs a frame before its picture
    // follows.
    runner.runFrames(1);
    EXPECT_EQ(image->sprite, sprite) << amount;
  }
}

TEST_F(FxFixture, OneKeptCopyPerNameAcrossScreens) {
  // Every screen brings the pointer test; the first copy stays the one the game asks.
  const char* screen = R"({"objects": [{"name": "ClickOverUI", "behaviours": [{"NotUnload": {}}, {"ClickOverUI": {}}]},
    {"name": "Page"}]})";
  load("first", screen);
  // A handle rather than a plain pointer, so that the test can ask after the second load whether
  // the object still exists.
  engine::Handle<engine::GameObject> kept(find("ClickOverUI"));
  load("second", screen);
  // Gives the newcomer a frame to notice the kept copy and go.
  runner.runFrames(1);
  EXPECT_TRUE(kept) << "the first copy survives the load";
  int copies = 0;
  // Counts over the engine's objects, since a lookup by name would give one object and not reveal
  // a second copy.
  engine.forEachObject([&](engine::GameObject& o) { copies += o.name() == "ClickOverUI"; });
  EXPECT_EQ(copies, 1) << "the newcomer destroyed itself";
  EXPECT_NE(find("Page"), nullptr);
  // Stops the test here if the copy is gone, as the next line goes through the handle.
  ASSERT_TRUE(kept);
  EXPECT_EQ(ClickOverUI::Instance, kept.get()->getComponent<ClickOverUI>()) << "the newcomer's end leaves the kept instance";
}

TEST_F(FxFixture, PressedElementsGrowAndShrinkBack) {
  load("press", canvasWith(R"({"name": "Play", "rect": {"sizeDelta": [300, 120]},
      "components": [{"Image": {}}, {"Button": {}}], "behaviours": [{"PointerListener": {}}]})"));
  engine::GameObject* play = find("Canvas/Play");
  runner.runFrames(1);
  // The middle of the 1080 x 1920 screen, where the 300 x 120 button lies.
  runner.press({540, 960});
  runner.runSeconds(0.15);
  EXPECT_NEAR(play->localScale().x, 1.1f, 1e-4f);
  EXPECT_TRUE(get<PointerListener>("Canvas/Play")->pressed());
  // Growing and shrinking are both over within 0.15 s, so each check sees the final scale.
  runner.release({540, 960});
  runner.runSeconds(0.15);
  EXPECT_NEAR(play->localScale().x, 1.0f, 1e-4f);

  // The button covers about x 390 to 690 and y 900 to 1020, so this press misses it and must not
  // change its scale.
  runner.press({50, 50});  // elsewhere
  runner.runSeconds(0.15);
  EXPECT_NEAR(play->localScale().x, 1.0f, 1e-4f);
  runner.release({50, 50});
  runner.runFrames(1);
}

TEST_F(FxFixture, ADragRaisesOneSwipeAndTheRestOfThePressIsIgnored) {
  load("swipe", R"({"objects": [{"name": "Swiper", "behaviours": [{"VantorSwipeControll": {}}]}]})");
  std::vector<std::string> seen;
  // The events are shared by the whole program and the callbacks hold a reference to the local
  // list, so the returned numbers are kept to remove them before the test ends.
  int up = VantorEvents::OnSwipeUp.add([&](const std::string&) { seen.push_back("up"); });
  int left = VantorEvents::OnSwipeLeft.add([&](const std::string&) { seen.push_back("left"); });
  // Screen y grows downwards, so 1500 to 300 is upwards. The drag covers 1200 pixels in ten steps
  // but may raise only one event.
  runner.drag({540, 1500}, {540, 300}, 10);  // far up
  // 800 pixels to the left against 20 down: the larger part decides the direction.
  runner.drag({900, 1000}, {100, 1020}, 10);
  runner.drag({500, 1000}, {540, 1000}, 4);  // 40 pixels: too short
  VantorEvents::OnSwipeUp.remove(up);
  VantorEvents::OnSwipeLeft.remove(left);
  EXPECT_EQ(seen, (std::vector<std::string>{"up", "left"}));
}

TEST_F(FxFixture, StateCuesRaiseTheirSoundEventsOnShowAndHide) {
  load("cues", R"({"objects": [
    {"name": "Enter", "behaviours": [{"VantorAnimState": {"soundName": "newwin"}}]},
    {"name": "Exit", "behaviours": [{"VantorAnimState": {"ExecuteAt": "ExitState", "action": "StopLoopSound",
                                                         "soundName": "newcount"}}]}]})");
  std::vector<std::string> plays, stops;
  // Listening starts after the load, so the list holds only what the hide and show below raise.
  int p = VantorEvents::PlaySingleShotClip.add([&](const std::string& s) { plays.push_back(s); });
  int s = VantorEvents::StopLoopSound.add([&](const std::string& n) { stops.push_back(n); });
  engine::GameObject* enter = find("Enter");
  enter->setActive(false);
  enter->setActive(true);
  // With ExecuteAt set to ExitState the cue comes on hiding; its action picks the stop event
  // instead of the play event.
  find("Exit")->setActive(false);
  VantorEvents::PlaySingleShotClip.remove(p);
  VantorEvents::StopLoopSound.remove(s);
  EXPECT_EQ(plays, std::vector<std::string>{"newwin"});
  EXPECT_EQ(stops, std::vector<std::string>{"newcount"});
}

TEST_F(FxFixture, FlashesComeBackToNothingBetweenRounds) {
  load("flash", R"({"objects": [
    {"name": "Host", "transform": {"position": [2, 3, 0]}, "children": [
      {"name": "Star", "transform": {"position": [0.5, 0, 0], "scale": [0.8, 0.8, 1]},
       "components": [{"SpriteRenderer": {}}], "behaviours": [{"StarFlash": {"star_sprite": "star_flash"}}]}]},
    {"name": "Glint", "components": [{"SpriteRenderer": {"sprite": "star"}}],
     "behaviours": [{"GifFlash": {"typeSprites": [{"sprites": ["target_star_0", "target_star_1"]}], "frame": 8}}]}]})");
  engine::GameObject* star = find("Host/Star");
  auto* flash = get<StarFlash>("Host/Star");
  auto* glint = get<engine::SpriteRenderer>("Glint");
  EXPECT_EQ(get<engine::SpriteRenderer>("Host/Star")->sprite, "star_flash");
  EXPECT_GT(flash->radius(), 0) << "half the drawn height of the star";
  // The scale from the scene must be remembered before the star is hidden at scale 0, or later
  // twinkles would have no size to grow to.
  EXPECT_FLOAT_EQ(flash->rememberedScale(), 0.8f);
  EXPECT_EQ(star->localScale().x, 0) << "hidden until its first twinkle";
  EXPECT_EQ(glint->sprite, "") << "the glint starts cleared";
  float biggest = 0;
  std::set<std::string> glints;
  // Twinkles and glints come at intervals, so 40 s are watched frame by frame to see them and to
  // check the star's place at every step.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    runner.runFrames(1);
    biggest = std::max(biggest, star->localScale().x);
    glints.insert(glint->sprite);
    Vec3 p = star->localPosition();
    // The star moves about its scene position, x = 0.5 under its host, by at most 0.8 of the
    // radius on each axis.
    ASSERT_LE(std::abs(p.x - 0.5f), 0.8f * flash->radius() + 1e-4f);
    ASSERT_LE(std::abs(p.y), 0.8f * flash->radius() + 1e-4f);
  }
  // The largest twinkle must reach at least half of the remembered scale, 0.4, and may not pass
  // the full 0.8.
  EXPECT_GT(biggest, 0.8f * 0.5f - 1e-4f) << "it twinkled";
  EXPECT_LE(biggest, 0.8f + 1e-4f);
  EXPECT_EQ(glints, (std::set<std::string>{"", "target_star_0", "target_star_1"}));
}

TEST_F(FxFixture, TheResolutionManagerAsksASmallerRenderSizeButTheWindowKeepsItsSize) {
  runner.setScreen({1080, 1920});
  load("res", R"({"objects": [{"name": "Res", "behaviours": [{"VantorResolutionManager": {}}]}]})");
  auto& screen = engine::ScreenSettings::of(engine);
  // The division is cut to whole pixels: 1080 / 1.55 gives 696 and 1920 / 1.55 gives 1238.
  EXPECT_EQ(screen.requestedWidth, int(1080 / 1.55f));
  EXPECT_EQ(screen.requestedHeight, int(1920 / 1.55f));
  EXPECT_EQ(screen.targetFrameRate, 30);
  EXPECT_FALSE(VantorEvents::EffectsEnabled);
  runner.runFrames(2);
  EXPECT_EQ(engine.input().screenSize(), engine::Vec2(1080, 1920)) << "the window does not shrink";
  // A later screen's manager takes the same size: the request never feeds back into the next one.
  load("res2", R"({"objects": [{"name": "Res", "behaviours": [{"VantorResolutionManager": {}}]}]})");
  // Had the second manager started from the first request, the width would be 696 / 1.55, or 449.
  EXPECT_EQ(screen.requestedWidth, int(1080 / 1.55f));
  // The flag is static and the manager switched it off, so it is put back for the tests that
  // follow.
  VantorEvents::EffectsEnabled = true;
}

namespace {
// Starts a delayed call on itself when shown.
struct Caller : engine::Behaviour {
  int calls = 0;
  void onEnable() override {
    // Each showing starts a new wait of 0.5 s; the count tells how many of them ran to their end.
    startRoutine(VantorHelper::waitThenCallback(0.5f, [this] { ++calls; }));
  }
};
}  // namespace

TEST_F(FxFixture, HelpersCallBackOnGameTimeAndPickPointsInsideTheBox) {
  load("helpers", canvasWith(R"({"name": "Clip", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 0.5], "sizeDelta": [0, 0]},
      "components": [{"Image": {}}, {"Mask": {}}], "behaviours": [{"MyMask": {}}],
      "children": [{"name": "Particle System", "components": [{"ParticleEmitter": {"sprite": "star"}}]}]})"));
  engine::GameObject* host = engine.createObject("Caller");
  auto* caller = host->addComponent<Caller>();
  runner.runSeconds(0.4);
  EXPECT_EQ(caller->calls, 0);
  runner.runSeconds(0.2);
  EXPECT_EQ(caller->calls, 1);
  // Showing it again starts a second wait, which is cut off after 0.3 s of its 0.5 s, so the count
  // stays at 1 even a second later.
  host->setActive(false);  // hidden before the next call: it never comes
  host->setActive(true);
  runner.runSeconds(0.3);
  host->setActive(false);
  runner.runSeconds(1);
  EXPECT_EQ(caller->calls, 1);

  engine::GameObject* box = engine.createObject("Box");
  box->setLocalPosition({10, -4, 0});
  box->setLocalScale({2, 0.5f, 1});
  auto* collider = box->addComponent<engine::BoxCollider2D>();
  // The object's scale applies to size and offset alike: x is centred on 10 + 1 * 2 = 12 with a
  // half width of 1.5 * 2 = 3, so 9 to 15, and y runs from -5 to -3.
  collider->size = {3, 4};
  collider->offset = {1, 0};
  // A fixed seed gives the same 500 points on each run.
  engine::Random random(5);
  for (int i = 0; i < 500; ++i) {
    Vec3 p = VantorHelper::GetRandomPointInBoxCollider(*collider, random);
    ASSERT_GE(p.x, 10 + (1 - 1.5f) * 2);
    ASSERT_LE(p.x, 10 + (1 + 1.5f) * 2);
    ASSERT_GE(p.y, -4 - 2 * 0.5f);
    ASSERT_LE(p.y, -4 + 2 * 0.5f);
  }

  // The mask's corners: the lower left quarter of the screen, in world units of the camera.
  runner.runFrames(1);
  auto* mask = get<MyMask>("Canvas/Clip");
  // The camera sees 7.1 units above and below its centre, and 7.1 * 1080 / 1920, about 3.99, to
  // each side. The anchors 0 to 0.5 cover the part from the lower left corner to the centre at 0.
  EXPECT_NEAR(mask->_MinY, -7.1f, 1e-3f);
  EXPECT_NEAR(mask->_MaxY, 0, 1e-3f);
  EXPECT_NEAR(mask->_MinX, -7.1f * 1080 / 1920, 1e-3f);
  EXPECT_NEAR(mask->_MaxX, 0, 1e-3f);
  auto* particles = get<engine::ParticleEmitter>("Canvas/Clip/Particle System");
  ASSERT_TRUE(particles->clipped()) << "the mask clips its particle system";
  // The emitter must hold the very corners the mask worked out, so both are cut along the same
  // edges.
  EXPECT_EQ(particles->clip(), mask->Corners());
}
