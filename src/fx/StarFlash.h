#pragma once
// A twinkling star: now and then (after a random pause of up to 10 seconds) it appears at a random
// point within 0.8 of its radius around where it was placed, grows to its own scale times a random
// 0.5..1 over 0.75 seconds and shrinks back to nothing over 0.75 seconds while it turns once; then it
// rests 4 seconds and a random 0 to 5 more. The radius is half the height of the star as drawn.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class StarFlash : public engine::Behaviour {
 public:
  std::string star_sprite;  // the picture of the star ("" keeps the renderer's own)

  // Reads the star's picture.
  void readFields(engine::FieldReader& r);
  // Sets the sprite, remembers the scale and the radius, hides the star by scaling it to 0.
  void awake() override;
  // Starts the twinkle loop (hiding the object stops it).
  void onEnable() override;

  // Half the drawn height of the star (world units).
  float radius() const { return radius_; }
  // The x scale it had when created: the largest it grows to.
  float rememberedScale() const { return scale_; }

 private:
  engine::Routine Loop();
  float scale_ = 1;
  float radius_ = 0;
  engine::Vec3 home_{};
};
