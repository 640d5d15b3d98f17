#pragma once
// What the shot resolution asks of the power balls: the line, bomb and up blasts that put balls into
// the match, the firing of power balls touched or caught by a shot, and the move change of popped
// minus and add marks. Their effects on screen are added to these later.
#include <vector>

#include "engine/core/Math.h"
#include "level/BallColor.h"

namespace engine {
class GameObject;
}
class ball;

// Why a power ball fires: it is the shot, a shot landed next to it, or it lies in another's blast.
enum class BlastCause { Shot, Touched, Chained };

// Fires a line, bomb or up ball: its blast joins the match (connectedMatchBubbles) and its effect
// starts after the delay. Other kinds do nothing.
void FirePowerBall(ball& power, BlastCause cause, float delay);
// The 18 cells around a bomb at (r, c) in blast order (some may lie outside the grid).
std::vector<std::pair<int, int>> BombBlastCells(int r, int c);
// The five cells above an up ball at (r, c), nearest first (rows may be negative).
std::vector<std::pair<int, int>> UpBlastCells(int r, int c);
// A minus or add effect for a popped mark at the ball.
engine::GameObject* GetMinusEffect(ball& b);
engine::GameObject* GetAddEffect(ball& b);
// Applies the move change of popped marks and then frees the board for the next shot.
void ShowMinusAddEffect(std::vector<engine::GameObject*> effects, int toAddLimit);
