/*
 * Once the constructor has filled the table, every change goes through set, which writes the bit
 * in both layers' rows, so a pair reads the same from either side.
 */
#include "engine/physics/LayerMatrix.h"

namespace engine {

namespace {
bool inRange(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

LayerMatrix::LayerMatrix() { rows_.fill(kAllLayers); }

void LayerMatrix::set(int a, int b, bool collide) {
  if (!inRange(a) || !inRange(b)) return;
  if (collide) {
    rows_[a] |= layerBit(b);
    rows_[b] |= layerBit(a);
  } else {
    rows_[a] &= ~layerBit(b);
    rows_[b] &= ~layerBit(a);
  }
}

uint32_t LayerMatrix::mask(int layer) const { return inRange(layer) ? rows_[layer] : 0u; }

void LayerMatrix::setMask(int layer, uint32_t mask) {
  if (!inRange(layer)) return;
  // Clear bits switch pairs off too: setMask(2, 0) also removes layer 2 from every other row.
  for (int other = 0; other < kLayerCount; ++other) set(layer, other, (mask & layerBit(other)) != 0);
}

}  // namespace engine
