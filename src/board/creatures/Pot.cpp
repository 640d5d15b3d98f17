/*
 * Ends falling balls that reach the pot and pays for them. Land filters the contact and retires
 * the ball, then Splash handles the sound, the splash object and the score. The label shows score
 * times doubleScore, the same product Splash pays out.
 */
#include "board/creatures/Pot.h"

#include "ball/ball.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "fx/SoundBase.h"
#include "play/mainscript.h"

void Pot::readFields(engine::FieldReader& r) {
  r.read("score", score);
  if (r.has("splashPrefab")) splashPrefab = r.templatePath("splashPrefab", splashPrefab);
  label = r.component<engine::Text>("label");
}

void Pot::update() {
  if (label) label->setText(std::to_string(score * mainscript::doubleScore));
}

void Pot::Land(const engine::Contact& c) {
  engine::GameObject* other = c.other.get();
  // A ball already being destroyed is refused, so a further contact cannot score it twice.
  if (!other || other->isDestroying() || other->name().find("ball") == std::string::npos) return;
  // Only a falling ball lands: a tall board is built partly below the screen, over the pots.
  if (!other->compareTag("Ball")) return;
  if (ball* b = other->getComponent<ball>()) b->SplashDestroy();
  // Making the body kinematic and turning its colliders off keeps the ball from falling on or
  // touching anything else while it is being removed.
  if (auto* body = other->getComponent<engine::Rigidbody2D>()) body->setBodyType(engine::BodyType::Kinematic);
  for (auto* col : other->getComponents<engine::CircleCollider2D>()) col->setEnabled(false);
  Splash({c.point.x, c.point.y, 0});
}

// potSounds goes up for kSoundWindow seconds per splash, so it counts the recent ones. Instance is
// read again after the wait because the earlier pointer may no longer be valid.
engine::Routine Pot::CountSound() {
  if (mainscript* m = mainscript::Instance) m->potSounds += 1;
  co_await engine::wait(kSoundWindow);
  if (mainscript* m = mainscript::Instance) m->potSounds -= 1;
}

void Pot::Splash(engine::Vec3 point) {
  engine::Engine& e = engine();
  startRoutine(CountSound());
  mainscript* m = mainscript::Instance;
  // Beyond kMaxSounds recent splashes the sound is left out, but the splash and the score still
  // follow.
  if (m && m->potSounds <= kMaxSounds && SoundBase::Instance) SoundBase::Instance->Play(SoundBase::Instance->newground);
  if (auto* loader = engine::SceneLoader::of(e); loader && !splashPrefab.empty())
    if (engine::GameObject* splash = loader->templates().instantiate(splashPrefab, nullptr, point))
      e.destroy(splash, 2);
  // The multiplier is read at the moment of landing: a score of 50 with doubleScore at 2 pays 100.
  if (m) m->PopupScore(mainscript::doubleScore * score, point);
}
