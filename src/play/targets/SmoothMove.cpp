/*
 * Spawns target stars, counts each one when it starts, and flies those started during play to the
 * target icon. start captures the two end points, the start time and a random speed; update then
 * follows FlightX and FlightY from these until it destroys the star.
 */
#include "play/targets/SmoothMove.h"

#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneLoader.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "play/targets/FlightCurve.h"

void SmoothMove::readFields(engine::FieldReader& r) { r.read("targetPos", targetPos); }

engine::GameObject* SmoothMove::Create(engine::Engine& e, engine::Vec3 position) {
  engine::GameObject* meshes = e.find("-Meshes");
  engine::GameObject* star = nullptr;
  if (auto* loader = engine::SceneLoader::of(e); loader && loader->templates().exists(kTemplate))
    star = loader->templates().instantiate(kTemplate, meshes, position);
  if (!star) {
    star = e.createObject("TargetStar", meshes);
    star->setPosition(position);
    auto* sr = star->addComponent<engine::SpriteRenderer>();
    sr->setSprite("target_star");
    sr->sortingLayer = "Ball";
  }
  star->setLocalScale({BallCreator::scalerate, BallCreator::scalerate, 1});
  // Added only when the template did not bring one, since a second copy would count the star
  // twice.
  if (!star->getComponent<SmoothMove>()) star->addComponent<SmoothMove>();
  return star;
}

float SmoothMove::FlightX(float t, float x0, float iconX) {
  return FlightCurve{{0, x0}, {0.5f, iconX}}.evaluate(t);
}

// The star first dips 4 units below its start at t = 0.2, then moves to the icon's height by 0.5.
float SmoothMove::FlightY(float t, float y0, float iconY) {
  return FlightCurve{{0, y0}, {0.2f, y0 - 4}, {0.5f, iconY}}.evaluate(t);
}

void SmoothMove::start() {
  engine::Engine& e = engine();
  if (engine::GameObject* meshes = e.find("-Meshes"); meshes && gameObject()->parent() != meshes)
    gameObject()->setParent(meshes);
  mainscript* m = mainscript::Instance;
  // Outside play the star is counted and gets no flight.
  if (GamePlay::GameStatus() != GameState::Playing) {
    if (m) m->TargetCounter += 1;
    engine::Log::info("[Counter++][SmoothMove]1");
    return;
  }
  if (m) m->TargetCounter += 1;
  engine::Log::info("[Counter++][SmoothMove]2");
  if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->sortingLayer = "UI layer";
  from_ = gameObject()->position();
  icon_ = TargetIconWorldPosition(e, FindAny(e, "Target_Icon"));
  startTime_ = e.time().time;
  speed_ = e.random().range(0.4f, 0.6f);
  flying_ = true;
}

void SmoothMove::update() {
  if (!flying_) return;
  // At a speed of 0.5 the icon is reached after 1 second; the curves then hold the star there
  // until t = 1, after 2 seconds.
  float t = static_cast<float>((engine().time().time - startTime_) * speed_);
  gameObject()->setPosition({FlightX(t, from_.x, icon_.x), FlightY(t, from_.y, icon_.y), 0});
  if (t >= 1) {
    flying_ = false;
    engine().destroy(gameObject());
  }
}
