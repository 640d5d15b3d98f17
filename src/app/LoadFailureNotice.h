#pragma once
// What a window run shows when its level cannot be played: a dark cover over the whole screen with
// the reason and the way out (Back / Esc or closing the window).
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Builds the notice on top of everything in the engine's scene; returns its canvas object.
engine::GameObject* ShowLoadFailureNotice(engine::Engine& engine, const std::string& reason);
