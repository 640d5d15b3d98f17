#include "ball/PowerBallHooks.h"

#include "ball/ball.h"
#include "ball/power/BlastCells.h"
#include "ball/power/MoveChange.h"
#include "ball/power/PowerBlasts.h"

// GetMinusEffect, GetAddEffect and ShowMinusAddEffect are the move change of ball/power/MoveChange.cpp.

std::vector<std::pair<int, int>> BombBlastCells(int r, int c) { return BombCells(r, c); }

std::vector<std::pair<int, int>> UpBlastCells(int r, int c) { return UpCells(r, c); }

void FirePowerBall(ball& power, BlastCause cause, float delay) {
  const FireCause why = cause == BlastCause::Shot      ? FireCause::Shot
                        : cause == BlastCause::Touched ? FireCause::Touched
                                                       : FireCause::Caught;
  FirePowerBallBlast(power, why, delay);
}
