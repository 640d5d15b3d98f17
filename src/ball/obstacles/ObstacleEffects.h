#pragma once
// The obstacles' moments on the board: the dead smoke, ice turning coloured, and the boss mode's
// new balls under dark clouds.
#include <vector>

#include "board/BoardTypes.h"
#include "level/BallColor.h"

class ball;

// The smoke at a dead ball; the controller clears it 4 s later with no moves left.
void ShowDeadSmoke(ball& dead);

// Ice balls freed by matched neighbours: a flash on each, then (0.025 s later, with the ice sound)
// each becomes the colour its neighbour's kind gives, or a random colour in play.
void TurnIceColored(ball& owner, const BallList& iceballs, const std::vector<BallColor>& icecolors);

// Up to three new random balls in the middle rows of the board, each under a dark cloud.
void SpawnBossModeBalls(ball& shot);
