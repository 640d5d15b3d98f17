#pragma once
// The size of a dialog by device: a little smaller on a tablet-shaped screen (wider than 3:4.5),
// almost full size on a phone.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class DialogScale : public engine::Behaviour {
 public:
  float ipadratio = 0.85f;
  float phoneratio = 0.95f;

  // Reads the two ratios.
  void readFields(engine::FieldReader& r);
  // Scales the object uniformly for the screen it opens on.
  void awake() override;
  // The ratio for a screen of that many pixels.
  float RatioFor(float width, float height) const;
};
