#pragma once
// A small game screen in code for the colour, launcher and score tests: the main camera with the
// controller, the builder (never started, so no level is loaded), the ball container and the three
// launcher slots. Balls are put straight onto the board arrays.
#include <gtest/gtest.h>

#include "ball/ball.h"
#include "board/BallColorNames.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::global().setSeed(7);
    e.setStep(1.0f / 60.0f);
    e.input().setScreenSize({1080, 1920});
    for (auto& row : BallCreator::_board) row.fill(nullptr);
    BallCreator::allBubbles.clear();
    BallCreator::changing = BallCreator::checking = false;
    BallCreator::switch3 = false;
    BallCreator::firstballflag = false;
    BallCreator::changespeed = 0.3f;
    BallCreator::allballcnt = 0;
    mainscript::colorsDict.clear();
    mainscript::colorsMaybe.clear();
    mainscript::launcherColors.clear();
    mainscript::score = 0;
    mainscript::doubleScore = 1;
    LevelData::colorsDict = {{0, BallColor::blue}, {1, BallColor::green}, {2, BallColor::red}};
    LevelData::SetLimitAmount(10);

    creatorObject = e.createObject("Creator");
    creator = creatorObject->addComponent<BallCreator>();
    creator->setEnabled(false);  // its start would load a level
    meshes = e.createObject("-Meshes");
    balls = e.createObject("-Ball", meshes);
    creator->Meshes = balls;

    camera = e.createObject("Main Camera");
    camera->setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->orthographicSize = 7.1f;
    catapult = slot("boxCatapult", {0, -5.55f, 0});
    second = slot("boxSecond", {-1.75f, -6.1f, 0});
    third = slot("boxThird", {1.75f, -6.1f, 0});
    cover = e.createObject("lanzibu", camera);
    m = camera->addComponent<mainscript>();
    m->boxCatapult = catapult;
    m->boxSecond = second;
    m->boxThird = third;
    m->lanzibu = cover;
    m->Balls = balls;
    m->creatorBall = creator;
    mainscript::Instance = m;
    BallCreator::Instance = creator;
    e.runFrame();  // starts the controller (no GamePlay here: the state reads Playing)
  }

  void TearDown() override {
    mainscript::Instance = nullptr;
    BallCreator::Instance = nullptr;
    for (auto& row : BallCreator::_board) row.fill(nullptr);
    BallCreator::allBubbles.clear();
  }

  engine::GameObject* slot(const char* name, engine::Vec3 p) {
    engine::GameObject* o = e.createObject(name);
    o->setPosition(p);
    o->addComponent<Grid>();
    return o;
  }

  // A board ball of a kind in a cell, registered as the builder registers its balls.
  engine::GameObject* put(int row, int col, int kind) {
    engine::GameObject* o = creator->createBall(creator->posByYX(row, col), kind, false, row, col);
    return o;
  }

  // The kind of the ball waiting in a slot, 0 when empty.
  int kindIn(engine::GameObject* s) const {
    engine::GameObject* o = s->getComponent<Grid>()->Busy();
    return o ? static_cast<int>(o->getComponent<ball>()->ball_color) : 0;
  }
  engine::GameObject* ballIn(engine::GameObject* s) const { return s->getComponent<Grid>()->Busy(); }
  bool hasBall(engine::GameObject* s) const { return ballIn(s) != nullptr; }

  // A launcher ball of a fixed kind placed in a slot.
  engine::GameObject* wait(engine::GameObject* s, int kind) {
    mainscript::launcherColors = {kind};
    engine::GameObject* o = m->CreateInSlot(s, false);
    return o;
  }

  engine::Engine e;
  engine::GameObject* creatorObject = nullptr;
  BallCreator* creator = nullptr;
  engine::GameObject* meshes = nullptr;
  engine::GameObject* balls = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* catapult = nullptr;
  engine::GameObject* second = nullptr;
  engine::GameObject* third = nullptr;
  engine::GameObject* cover = nullptr;
  mainscript* m = nullptr;
};
