#pragma once
// The moves won and lost by popped add and minus marks: each popped mark leaves a "+2" or "-2"
// that flies to the move counter, and the move limit changes when the first of them arrives.
#include <vector>

namespace engine {
class GameObject;
}
class ball;

// A "-2" at a popped minus mark, drawn over the board.
engine::GameObject* GetMinusEffect(ball& b);
// A "+2" at a popped add mark.
engine::GameObject* GetAddEffect(ball& b);

// After the end of the frame the effects pulse and fly to the move counter "Main Camera/Change";
// when the first effect arrives they all go, the move limit changes by toAddLimit (never below 0),
// empty launcher slots are refilled and the board is free for the next shot. Without the counter
// object the change is applied at once, so the game never waits for it.
void ShowMinusAddEffect(std::vector<engine::GameObject*> list, int toAddLimit);

// Seconds from the start of the move change to its end: pulse up, pulse down, flight.
inline constexpr float kMoveChangeSeconds = 0.25f + 0.25f + 0.8f;
