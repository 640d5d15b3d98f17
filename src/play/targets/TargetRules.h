#pragma once
// How the targets of each level mode are counted: what wins, what a freed target adds, and the
// text of the target counter.
#include <string>

#include "level/ModeGame.h"

class mainscript;

// The reached targets that win a level: six top cells, the one centre piece, or every target.
int TargetsToWin(ModeGame mode, int totalTargets);
// A freed target reached the target icon: one more while fewer than the level's targets are
// counted; true when it counted.
bool CountFlownTarget(mainscript& controller);
// The "Target" counter: reached targets (at most six or one where those win) over the goal.
std::string TargetCounterText(ModeGame mode, int targetCounter, int totalTargets);
