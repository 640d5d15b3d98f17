#pragma once
// Everything a scene file may name: engine components, the game's behaviours, button handlers and
// the sprite list.
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/HandlerRegistry.h"
#include "engine/scene/SpriteList.h"
#include "engine/scene/TypeTable.h"

namespace engine {

struct SceneTypes {
  ComponentRegistry components;
  BehaviourRegistry behaviours;
  HandlerRegistry handlers;
  SpriteList sprites;
};

}  // namespace engine
