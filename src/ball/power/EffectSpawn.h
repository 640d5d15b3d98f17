#pragma once
// Short-lived effect objects from their templates ("Prefabs/BombEffect", "DarkCloud", ...): a copy
// at a point, scaled like the balls. When the game runs without its asset folder (unit tests) the
// copy is built in code from the picture the template would show.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}

struct EffectLook {
  std::string templatePath;          // the template to copy
  std::string objectName;            // the copy's name
  std::vector<std::string> frames;   // pictures of the stand-in built in code (first one still)
  float fps = 20;                    // frames a second of the stand-in
  std::string sortingLayer = "Ball";
  int orderInLayer = 60;
};

// A copy of the effect under the parent (null: a root) at the world position, scaled by the ball
// scale; lifetime > 0 destroys it that many seconds later.
engine::GameObject* SpawnEffect(engine::Engine& e, const EffectLook& look, engine::GameObject* parent,
                                engine::Vec3 at, float lifetime);

// The numbered frames "<base>_0" .. "<base>_<count-1>".
std::vector<std::string> EffectFrames(const std::string& base, int count);
