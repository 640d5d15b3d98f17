#pragma once
// The lives shop: one refill of every life for a price set in the scene, the same number its button
// shows and its purchase charges.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class LiveShop : public engine::Behaviour {
 public:
  int refillPrice = 12;  // coins for a full set of lives

  // Reads the price.
  void readFields(engine::FieldReader& r);
  // Writes the price onto the refill button's "Price" text; with every life there the hint says the
  // lives are full and the refill button hides.
  void onEnable() override;
};
