#pragma once
// Spending a boost on the launcher ball.
class ball;

// Stores the boost on the ball, then: the aim boost turns on the strong aim line; the colour, bomb,
// line and up boosts turn the ball into that power ball. Answers how many boosts were spent: 0
// when the aim line is already strong or the ball already is that kind, 1 otherwise (also for
// boosts that do nothing to a ball).
int SetBoost(ball& b, int boostType);
