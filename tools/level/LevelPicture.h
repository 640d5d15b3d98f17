#pragma once
// The whole board of the loaded level as one draw list: every cell's ball with the game's own
// sprite, however many rows, on the board's backdrop with the row numbers down the side.
#include "engine/render/DrawList.h"

// Pixels of one cell width in the picture.
inline constexpr float kPictureCell = 64;

// The picture of the level model's map (rows down to the last ball, at least one screen's worth).
engine::DrawList LevelPicture();
