#pragma once
// The aims open to the bot: for each angle of a sweep, the pointer point the shot is fired at, whether
// the firing rules take it, and the cell the game's own path tracing lands it in.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}

// One aim that fires and lands.
struct AimOption {
  float angle = 0;          // degrees from straight up, positive to the right
  engine::Vec2 screen{};    // where the pointer is pressed and released
  int row = -1, col = -1;   // landing cell
};

// How far from the launcher the pointer is put, in world units (as the level runner's shots do).
inline constexpr float kBotAimDistance = 4;

// The ball waiting in the launcher, and the one in the next-ball slot; null when empty.
engine::GameObject* LauncherBall();
engine::GameObject* SecondBall();
// Angles from -limit to +limit degrees in steps, straight up included.
std::vector<float> AimSweep(float step, float limit);
// The screen point of an aim angle.
engine::Vec2 AimScreenPoint(engine::Engine& e, float angle);
// The aim at an angle when the firing rules take it and its path lands; false otherwise.
bool AimAt(engine::Engine& e, float angle, AimOption& out);
// What each angle's path tracing of a sweep read and where it landed, kept by a bot from one sweep to
// the next over the same angles: a path whose geometry is the same and whose cells read the same
// lands where it did, so it is not traced again.
struct AimMemo {
  struct Path {
    bool traced = false;
    float geometry[8] = {};                 // the grid's numbers (see AimOptions.cpp)
    engine::Vec2 start{}, target{};         // ball start and aim point in the world
    std::vector<std::pair<uint32_t, bool>> reads;  // cell index and whether it held a ball, in order
    int row = -1, col = -1;                 // the landing cell, (-1, -1) when the path lands nowhere
    // The angle's pointer point, the world point the game reads back from it and whether the firing
    // rules find it steep enough: functions of the angle and the pointer key alone.
    bool pointed = false, steep = false;
    engine::Vec2 pointer{}, aimed{};
  };
  std::vector<float> angles;  // the sweep the paths belong to
  // What the pointer points depend on: launcher, screen size, camera centre, size and inset, ball
  // height (bit for bit, with whether there is a camera).
  float pointerKey[10] = {};
  std::vector<Path> paths;    // by angle
  long traced = 0, reused = 0;  // how many paths each sweep traced and took again (for measuring)
};

// Every angle of the list that fires and lands, in list order. A memo, when given, takes the paths of
// the previous sweep that nothing changed under and keeps this sweep's for the next.
std::vector<AimOption> AimOptions(engine::Engine& e, const std::vector<float>& angles, AimMemo* memo = nullptr);
