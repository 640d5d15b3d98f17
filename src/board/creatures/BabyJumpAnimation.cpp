/*
 * Makes the landed babies jump in step: one routine puts each frame on all renderers in srlist,
 * then rests for a random time. The list holds plain pointers, so it is rebuilt after each frame's
 * wait before being used again.
 */
#include "board/creatures/BabyJumpAnimation.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

void BabyJumpAnimation::readFields(engine::FieldReader& r) {
  sprites = r.sprites("sprites");
  r.read("framesPerSecond", framesPerSecond);
}

void BabyJumpAnimation::onEnable() { startRoutine(JumpLoop()); }

void BabyJumpAnimation::CollectLandedBabies() {
  srlist.clear();
  for (auto& child : gameObject()->children()) {
    // The name has to match the one ball::BabyJiangLuo gives. An active "Shan" child marks a baby
    // still in flight, since landing switches it off.
    if (child->name() != "BabyDown(Clone)" || child->isDestroying()) continue;
    engine::GameObject* shan = child->find("Shan");
    if (shan && shan->activeSelf()) continue;
    if (engine::GameObject* baby = child->find("Baby"))
      if (auto* sr = baby->getComponent<engine::SpriteRenderer>()) srlist.push_back(sr);
  }
}

engine::Routine BabyJumpAnimation::JumpLoop() {
  double step = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 20);
  while (true) {
    CollectLandedBabies();
    for (const std::string& frame : sprites) {
      for (engine::SpriteRenderer* sr : srlist) sr->setSprite(frame);
      co_await engine::wait(step);
      CollectLandedBabies();  // a baby may have gone with its screen between two frames
    }
    // This wait also keeps the endless loop yielding when sprites is empty.
    co_await engine::wait(2 + 3 * engine().random().value());
  }
}
