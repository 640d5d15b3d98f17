#pragma once
// The short-lived pictures of popping: the pop flash and the star a popped top-row target leaves.
#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}

// The pop flash at a point (z -8) with the ball scale; it plays its frames and goes.
engine::GameObject* SpawnPopFlash(engine::Engine& e, engine::Vec3 at, float scale);
// The ice flash at a point; it plays its frames and goes.
engine::GameObject* SpawnIceFlash(engine::Engine& e, engine::Vec3 at, float scale);
// The target star of mode Vertical at a point.
engine::GameObject* SpawnTargetStar(engine::Engine& e, engine::Vec3 at, float scale);
