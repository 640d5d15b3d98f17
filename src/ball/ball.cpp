/*
 * Fills a ball's record at creation and takes it out of sight and collision once destroyed.
 */
#include "ball/ball.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "play/mainscript.h"

void ball::readFields(engine::FieldReader& r) {
  foodnotinbubble = r.sprite("foodnotinbubble", "food_free");
  bossnotinbubble = r.sprite("bossnotinbubble", "boss_free");
}

void ball::awake() {
  dropTarget = gameObject()->position();
  Meshes = engine().find("-Ball");
  // Without a controller the borders stay 0 and the ball counts as not paused.
  if (mainscript* m = mainscript::Instance) {
    leftBorder = m->leftWall;
    rightBorder = m->rightWall;
    isPaused = m->isPaused;
  }
}

void ball::setDestroyed(bool value) {
  // Passing false only clears the flag; colliders and picture disabled earlier stay off.
  if (value) {
    for (auto* c : gameObject()->getComponents<engine::CircleCollider2D>()) c->setEnabled(false);
    if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->visible = false;
  }
  destroyed_ = value;
}
