#pragma once
// The blasts of the power balls on the board: each puts the balls it takes into the match list
// (BallCreator::connectedMatchBubbles), and each firing shows its effect.
#include <vector>

#include "ball/power/FiringRules.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class ball;

// The bomb and the balls of its 18 cells: the bomb pops at once, the others at once and through glass.
void findMatchedBubblesWithBombBall(ball& bomb);
// The up ball and the balls of the five cells above it (through glass, in the staggered order);
// answers the positions of the five cells, the path of the up effect.
std::vector<engine::Vec3> findMatchedBubblesWithUpBall(ball& up);
// Every ball of row r, popping at once; shouldDestory (a fired line) also breaks through glass.
void findMatchedBubblesWithBlotBall(int row, bool shouldDestory = true);

// Fires a line, bomb or up ball for a cause and a shot of shotKind: its blast joins the match and its
// effect starts after the delay of its firing rule. Other kinds do nothing.
void FirePowerBallBlast(ball& power, FireCause cause, BallColor shotKind);

// The effects, each after its delay: the bomb's fireball at the bomb, the line's beam across the
// screen at the line ball's height, and the up ball's flame climbing through the up path.
void ShowBombEffect(engine::GameObject* obj, float delaytime);
void ShowLineEffect(engine::GameObject* obj, float delaytime);
void ShowUpEffect(engine::GameObject* obj, std::vector<engine::Vec3> upPositions, float delaytime);
