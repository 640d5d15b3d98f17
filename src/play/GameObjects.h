#pragma once
// Finding the game screen's named objects by path, hidden ones included ("Canvas/YouWin").
#include <string_view>

#include "engine/core/Engine.h"

// The object at a path whose first part is a root (or any active object) by name; null when missing.
engine::GameObject* FindAny(engine::Engine& e, std::string_view path);
// Shows or hides the object at the path when it exists; true when it did.
bool SetActiveAt(engine::Engine& e, std::string_view path, bool active);
