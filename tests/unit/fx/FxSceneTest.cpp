// Every presentation behaviour placed and tuned from a scene file, and the checker's view of it.
#include <gtest/gtest.h>

#include "FxTestSupport.h"
#include "engine/core/Easing.h"
#include "engine/ui/Text.h"
#include "fx/AnimateTiledTexture.h"
#include "fx/BonusDescription.h"
#include "fx/GifAnimation.h"
#include "fx/GifFlash.h"
#include "fx/GifImageAnimation.h"
#include "fx/PointerListener.h"
#include "fx/ScaleParticles.h"
#include "fx/StarFlash.h"
#include "fx/TimedRemoval.h"
#include "fx/Tweener.h"
#include "fx/VantorAnimState.h"
#include "fx/VantorSwipeControll.h"
#include "fx/VantorUIFadeOutNIn.h"

using fxtest::FxFixture;

namespace {

// One object per behaviour, each with its fields set away from the defaults.
const char* kEveryBehaviour = R"({"objects": [
  {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
   "components": [{"Camera": {"orthographicSize": 5}}],
   "behaviours": [{"CameraSize": {}}, {"VantorResolutionManager": {}}, {"VantorSwipeControll": {"tSensitivity": 10}},
                  {"ClickOverUI": {}}]},
  {"name": "Mover", "behaviours": [{"Tweener": {
     "positions": [{"totalTime": 2, "delay": 0.5, "ease": "OutBounce", "id": "drop", "tweenValue": [0, -3, 0]}],
     "rotations": [{"totalTime": 1, "ease": "InOutSine", "tweenValue": [0, 0, 90]}],
     "alphas": [{"totalTime": 0.5, "ease": "OutQuad", "tweenValue": 0.25}],
     "loopArray": true}}]},
  {"name": "Gif", "components": [{"SpriteRenderer": {}}],
   "behaviours": [{"GifAnimation": {"sprites": ["target_star_0", "target_star_1"], "framesPerSecond": 12}}]},
  {"name": "Tiles", "components": [{"SpriteRenderer": {}}],
   "behaviours": [{"AnimateTiledTexture": {"colCount": 2, "rowCount": 2, "totalCells": 3, "fps": 5,
                                           "rowNumber": 0, "colNumber": 0,
                                           "cells": ["target_star_0", "target_star_1", "target_star_2", "target_star_3"]}}]},
  {"name": "Flash", "components": [{"SpriteRenderer": {"sprite": "star"}}],
   "behaviours": [{"GifFlash": {"typeSprites": [{"sprites": ["star"]}, {"sprites": ["star_flash", "star"]}],
                                "type": 1, "frame": 4}}]},
  {"name": "Twinkle", "components": [{"SpriteRenderer": {}}],
   "behaviours": [{"StarFlash": {"star_sprite": "star_flash"}}]},
  {"name": "Burst", "components": [{"ParticleEmitter": {"startSize": 0.2}}],
   "behaviours": [{"DestroyParticle": {"wait_seconds": 1.5}}, {"ScaleParticles": {"ScaleSize": 2}}, {"MoveOrder": {}}]},
  {"name": "Note", "behaviours": [{"DestroySelf": {"delay": 2}}, {"AutoDestroy": {}}, {"NotUnload": {}},
                                  {"VantorAnimState": {"ExecuteAt": "ExitState", "action": "PlayloopSound",
                                                       "soundName": "newwin"}}]},
  {"name": "Canvas", "components": [{"Canvas": {}}, {"CanvasScaler": {}}], "behaviours": [{"CanvasScalerFitter": {}}],
   "children": [
     {"name": "Button", "components": [{"Image": {}}, {"Button": {}}], "behaviours": [{"PointerListener": {"scale": 1.2}}]},
     {"name": "Badge", "components": [{"Image": {}}, {"Text": {"text": "300"}}],
      "behaviours": [{"BonusDescription": {"desimages": ["target_star_1", "target_star_2", "target_star_3"]}}]},
     {"name": "Clip", "components": [{"Image": {}}, {"Mask": {}}], "behaviours": [{"MyMask": {}}]},
     {"name": "Banner", "components": [{"Image": {}}], "behaviours": [{"GifImageAnimation": {"sprites": ["star"], "framesPerSecond": 3}},
        {"VantorUIFadeOutNIn": {"FadeType": "Fade0To1to0", "TimeDuration": 1, "TimeStayAt1": 2}}]}]}]})";

}  // namespace

// Runs the same text through the checker and through the loader. check() writes
// scenes/checked.json and only lists problems, while load() writes scenes/every.json and makes it
// the single active scene. A field known to one side but not to the other fails here. The values
// in the text differ from the defaults, so a field that is silently skipped shows up as a wrong
// value below.
TEST_F(FxFixture, EveryBehaviourLoadsFromASceneFileWithItsFields) {
  // check() joins the errors one per line, so an empty string means no problems, and a failure
  // prints the whole list.
  EXPECT_EQ(check(kEveryBehaviour), "") << "the scene checker knows every field";
  load("every", kEveryBehaviour);

  // The pointer and the list size are asserted, not just expected, because the lines after them
  // dereference the pointer and index the list. The rotations and alphas use at(0), which throws
  // on an empty list instead of reading past its end.
  auto* tw = get<Tweener>("Mover");
  ASSERT_NE(tw, nullptr);
  ASSERT_EQ(tw->positions.size(), 1u);
  EXPECT_EQ(tw->positions[0].ease, engine::Ease::OutBounce);
  EXPECT_EQ(tw->positions[0].id, "drop");
  EXPECT_FLOAT_EQ(tw->positions[0].delay, 0.5f);
  EXPECT_EQ(tw->positions[0].tweenValue, engine::Vec3(0, -3, 0));
  EXPECT_EQ(tw->rotations.at(0).tweenValue.z, 90);
  // An alpha tween takes one number where position and rotation tweens take three.
  EXPECT_FLOAT_EQ(tw->alphas.at(0).tweenValue, 0.25f);
  EXPECT_TRUE(tw->loopArray);

  EXPECT_FLOAT_EQ(get<GifAnimation>("Gif")->framesPerSecond, 12);
  // A nested object is reached by its path from the root, here the Banner child of Canvas.
  EXPECT_EQ(get<GifImageAnimation>("Canvas/Banner")->sprites.size(), 1u);
  // The sheet has 2 x 2 = 4 cells but totalCells is 3. The two are loaded independently, so the
  // fourth picture stays in the list although the animation cycles through three.
  auto* tiles = get<AnimateTiledTexture>("Tiles");
  EXPECT_EQ(tiles->totalCells, 3);
  EXPECT_EQ(tiles->cells.size(), 4u);
  // Each typeSprites entry in the file is an object with a sprites list, and it loads as a plain
  // list of names. The type is an index into that outer list, so 1 selects the second entry and
  // must stay below the list's size.
  auto* flash = get<GifFlash>("Flash");
  ASSERT_EQ(flash->typeSprites.size(), 2u);
  EXPECT_EQ(flash->typeSprites[1], (std::vector<std::string>{"star_flash", "star"}));
  EXPECT_EQ(flash->type, 1);
  EXPECT_EQ(get<StarFlash>("Twinkle")->star_sprite, "star_flash");
  EXPECT_FLOAT_EQ(get<DestroyParticle>("Burst")->wait_seconds, 1.5f);
  EXPECT_FLOAT_EQ(get<ScaleParticles>("Burst")->ScaleSize, 2);
  EXPECT_FLOAT_EQ(get<DestroySelf>("Note")->delay, 2);
  // Enum fields are written in the file as names and compared here as enum values. The file key
  // and the member can differ in case, as with ExecuteAt and executeAt.
  auto* cue = get<VantorAnimState>("Note");
  EXPECT_EQ(cue->executeAt, VantorAnimState::ExecuteAt::ExitState);
  EXPECT_EQ(cue->action, VantorAnimState::SoundAction::PlayloopSound);
  EXPECT_EQ(cue->soundName, "newwin");
  EXPECT_FLOAT_EQ(get<VantorSwipeControll>("Main Camera")->tSensitivity, 10);
  EXPECT_FLOAT_EQ(get<PointerListener>("Canvas/Button")->scale, 1.2f);
  // The file gives Badge only its desimages. The text reference is left out on purpose, so the
  // comparison below tests the default and not a loaded value.
  auto* badge = get<BonusDescription>("Canvas/Badge");
  EXPECT_EQ(badge->desimages.size(), 3u);
  EXPECT_EQ(badge->text.get(), get<engine::Text>("Canvas/Badge")) << "text and image default to the object's own";
  auto* fade = get<VantorUIFadeOutNIn>("Canvas/Banner");
  EXPECT_EQ(fade->fadeType, VantorUIFadeOutNIn::FadeType::Fade0To1to0);
  EXPECT_FLOAT_EQ(fade->TimeStayAt1, 2);
}

// Six mistakes are spread over five objects, two of them in Mover: an unknown ease name and a
// misspelt key. The others are a sensitivity of 0, an unknown fade name, a picture that does not
// exist, and type 3 where typeSprites has one entry. The checker has to carry on after the first
// mistake to report them all. The text is never loaded, since load() fails the test on any error.
TEST_F(FxFixture, TheCheckerNamesBadFieldsOfTheKit) {
  std::string problems = check(R"({"objects": [
    {"name": "Mover", "behaviours": [{"Tweener": {"positions": [{"totalTime": 1, "ease": "OutWobble", "tweenValu": [1, 1]}]}}]},
    {"name": "Swipe", "behaviours": [{"VantorSwipeControll": {"tSensitivity": 0}}]},
    {"name": "Fade", "behaviours": [{"VantorUIFadeOutNIn": {"FadeType": "FadeSideways"}}]},
    {"name": "Gif", "behaviours": [{"GifAnimation": {"sprites": ["no_such_picture"]}}]},
    {"name": "Flash", "behaviours": [{"GifFlash": {"typeSprites": [{"sprites": ["star"]}], "type": 3}}]}]})");
  // Only the telling word of each message is searched for, so the wording and the order of the
  // reports may change without breaking the test.
  for (const char* expected : {"OutWobble", "tweenValu", "tSensitivity", "FadeSideways", "no_such_picture", "GifFlash.type"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << " not reported in:\n" << problems;
}

// The same scene text has opposite outcomes depending on PLINKORA_DEV_BUILD, so each build
// configuration verifies only its own branch.
TEST_F(FxFixture, TheTestPanelIsPlaceableOnlyInDevelopmentBuilds) {
  std::string problems = check(R"({"objects": [{"name": "Panel", "behaviours": [{"TestFunc": {}}]}]})");
#ifdef PLINKORA_DEV_BUILD
  EXPECT_EQ(problems, "");
#else
  // The report has to contain the behaviour's name, so that a scene still holding the panel can be
  // traced from the message.
  EXPECT_NE(problems.find("TestFunc"), std::string::npos) << "a release build does not know the test panel";
#endif
}
