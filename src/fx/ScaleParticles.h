#pragma once
// Lets a particle effect be placed at any size: the particle sizes below it were drawn for scale 1;
// at start the object takes the uniform scale ScaleSize and every particle system below it has its
// recorded sizes multiplied by the length of that scale vector.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class FieldReader;
class ParticleEmitter;
}

class ScaleParticles : public engine::Behaviour {
 public:
  float ScaleSize = 1;

  // Reads ScaleSize.
  void readFields(engine::FieldReader& r);
  // Records the start and end size of every particle system on the object and below it.
  void awake() override;
  // Sets the scale and multiplies the recorded sizes.
  void start() override;

 private:
  struct Recorded {
    engine::Handle<engine::Component> emitter;
    float startSize = 0;
    float endSize = 0;
  };
  void Record(engine::GameObject& o);
  std::vector<Recorded> recorded_;
};
