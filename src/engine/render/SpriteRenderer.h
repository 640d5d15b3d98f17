#pragma once
// Draws a sprite (picture by name) at its object's transform. The sprite's centre sits on the
// object's position; its size in world units is its pixel size / pixels per unit, times the
// object's scale. Fields are public so scene data can set them directly.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteCatalog;

class SpriteRenderer : public Component {
 public:
  std::string sprite;                     // picture name; empty draws nothing
  Color color = Color::white();           // tint, alpha included
  std::string sortingLayer = "Default";   // sorting layer by name
  int orderInLayer = 0;                   // higher draws later within the layer
  bool flipX = false;
  bool flipY = false;
  bool visible = true;                    // the renderer's own switch ("enabled")

  // Changes the picture.
  void setSprite(std::string name) { sprite = std::move(name); }
  // Alpha of the colour; fade tweens drive it.
  float* alphaChannel() override { return &color.a; }

  // Half the sprite's size in world units, before the object's scale (zero for an unknown sprite).
  Vec2 localHalfSize(const SpriteCatalog& catalog) const;
  // Half extents of the drawn bounds in world units: local half size times the object's lossy scale,
  // grown to hold the rotated box.
  Vec2 halfSize(const SpriteCatalog& catalog) const;
  // World-space bounds (axis aligned, centred on the object's position).
  Rect bounds(const SpriteCatalog& catalog) const;

 protected:
  // Lists the renderer with its engine, so drawing finds it without walking every object.
  void onAttach() override;
  void onDetach() override;
};

}  // namespace engine
