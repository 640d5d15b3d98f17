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

// Fires a line, bomb or up ball for a shot of shotKind: its blast joins the match
// (connectedMatchBubbles) and its effect starts after the delay its firing rule gives. Other kinds do
// nothing.
void FirePowerBall(ball& power, BlastCause cause, BallColor shotKind);
// The balls of the match (as it stands when the reaction starts) that fire in a power shot's one-level chain
// reaction, in firing order; touched are the balls the shot came to rest beside.
std::vector<engine::GameObject*> ChainReaction(BallColor shotKind, engine::GameObject* shot,
                                               const std::vector<engine::GameObject*>& match,
                                               const std::vector<engine::GameObject*>& touched);
// The change of the move limit when the given minus and add marks pop together.
int MoveChangeOfMarks(int minusMarks, int addMarks);
// The 18 cells around a bomb at (r, c) in blast order (some may lie outside the grid).
std::vector<std::pair<int, int>> BombBlastCells(int r, int c);
// The five cells above an up ball at (r, c), nearest first (rows may be negative).
std::vector<std::pair<int, int>> UpBlastCells(int r, int c);
// A minus or add effect for a popped mark at the ball.
engine::GameObject* GetMinusEffect(ball& b);
engine::GameObject* GetAddEffect(ball& b);
// Applies the move change of popped marks and then frees the board for the next shot.
void ShowMinusAddEffect(std::vector<engine::GameObject*> effects, int toAddLimit);
