#pragma once
// Small shared types of the board: references to ball objects and the grid arrays.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A ball object as the board keeps it; reads as null once the ball is gone.
using BallRef = engine::Handle<engine::GameObject>;
// A list of ball objects (working lists of the matching code, launcher lists, ...).
using BallList = std::vector<BallRef>;

// Rows of the level map, cells per row, and how many grid rows the board has per map row.
inline constexpr int kBoardColumns = 11;
inline constexpr int kMapRows = 70;
inline constexpr int kMaxBeishu = 2;
inline constexpr int kMaxRow = kMapRows * kMaxBeishu;

// One entry per grid cell: 140 rows of 11 (column 10 of odd rows stays empty).
template <class T>
using BoardArray = std::array<std::array<T, kBoardColumns>, kMaxRow>;
