#pragma once
// Which layers collide with which: a symmetric 32 x 32 table, all pairs colliding by default.
#include <array>
#include <cstdint>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class LayerMatrix {
 public:
  // Every layer collides with every layer.
  LayerMatrix();

  // Sets whether layers a and b collide (both ways). Out-of-range layers are ignored.
  void set(int a, int b, bool collide);
  // True when layers a and b collide; false for out-of-range layers.
  bool collides(int a, int b) const {
    return a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount && (rows_[a] & layerBit(b)) != 0;
  }
  // The mask of layers that layer collides with.
  uint32_t mask(int layer) const;
  // Sets the mask of layers that layer collides with, mirroring it in the other rows.
  void setMask(int layer, uint32_t mask);

 private:
  std::array<uint32_t, kLayerCount> rows_{};
};

}  // namespace engine
