#pragma once
// The kind of a lucky-spin wheel.
enum class LuckType { COIN = 0, MORE_BALL = 1, LIFE = 2 };
