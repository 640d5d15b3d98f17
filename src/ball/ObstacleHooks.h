#pragma once
// What the shot resolution asks of the board obstacles and creatures (dead smoke, glass, lock cores,
// clouds, ice, closing balls, the boss-mode spawn, baby animals). Each does the least that keeps the
// rules of a shot right; the looks and animations of the obstacles are added to these later.
#include <vector>

#include "board/BoardTypes.h"
#include "level/BallColor.h"

namespace engine {
class Engine;
}
class ball;

// The dead smoke at a dead ball; the controller ends the level 4 s later and frees the board.
void showDeadBallEffect(ball& dead);
// A matched glass ball loses its glass.
void BreakGlass(ball& b);
// A popping lock core plays its unlocking (the chains of its row are released by the resolution).
void UnlockCore(ball& core);
// A cloud ball's cloud goes over the given seconds; the ball loses cloudBall.
void UncoverCloud(ball& b, float seconds);
// Ice balls freed by matched neighbours turn into the colour their neighbour gave.
void ChangeIceballColors(ball& shot, const BallList& iceballs, const std::vector<BallColor>& icecolors);
// A closing ball toggles open or closed after a shot (skipped without its "Effect" mark).
void ToggleCloseBall(engine::GameObject* closeBall);
// Mode Boss, every fifth shot: new balls under dark clouds.
void BossModeSpawn(ball& shot);
// A baby animal in a coloured ball shows its bare animal.
void ShowBareAnimal(ball& b);
// A freed baby animal lands by its mother.
void StartBabyLanding(ball& b);
// The mother figure laughs once, when the level has one.
void MamaLaugh(engine::Engine& e);
