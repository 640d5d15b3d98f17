#pragma once
// What aiming and firing share: the pointer in the world, the over-interface test, the aim limits,
// the aim angle and the board as the path tracing sees it.
#include "ball/ShotPath.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
}
class BallCreator;

// The pointer's world point through the main camera (the screen point itself without a camera).
engine::Vec2 PointerWorld(engine::Engine& e);
// The pointer (mouse or first touch) is over an interface element.
bool PointerOverUI(engine::Engine& e);
// P lies more than 1 % of a ball height above the launcher and more than the smallest angle above
// the horizontal (straight up counts as 90 degrees); an aim at the limit itself is refused.
bool AimSteepEnough(engine::Vec2 launch, engine::Vec2 P, float ballHeight);
// The aim angle in degrees from straight up, positive to the right.
float AimAngle(engine::Vec2 launch, engine::Vec2 P);
// The world point at a distance from the launcher along an aim angle.
engine::Vec2 AimPoint(engine::Vec2 launch, float angleDegrees, float distance);
// The board's grid for the path tracing, with the given wall lines.
ShotGrid BoardShotGrid(const BallCreator& creator, float leftWall, float rightWall);
