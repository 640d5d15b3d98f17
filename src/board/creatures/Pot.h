#pragma once
// A pot at the bottom of the screen: a falling ball that lands in it splashes and scores the pot's
// value. At most three splash sounds play within any 0.2 s.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

class Pot : public engine::Behaviour {
 public:
  int score = 0;                                   // points of a ball landing here (editor)
  std::string splashPrefab = "Prefabs/PotSplash";  // the splash template
  engine::Text* label = nullptr;                   // shows the points

  // The most splash sounds within kSoundWindow seconds.
  static constexpr int kMaxSounds = 3;
  static constexpr float kSoundWindow = 0.2f;

  // Reads score, splashPrefab and label.
  void readFields(engine::FieldReader& r);
  // The label shows score x the controller's multiplier.
  void update() override;
  // A ball touching the pot (solid or trigger contact) lands in it.
  void onCollisionEnter(const engine::Contact& c) override { Land(c); }
  void onTriggerEnter(const engine::Contact& c) override { Land(c); }
  // A falling ball (tagged "Ball", named "ball...") lands at the contact point.
  void Land(const engine::Contact& c);
  // Sound, splash picture and points at a world point.
  void Splash(engine::Vec3 point);

 private:
  engine::Routine CountSound();
};
