#pragma once
// One level target of the key=value encoding: a kind and an amount.

// Kind of a mission; the value is the index of its amount in the "MNS" line.
enum class MissionType : int {
  Stars = 0,
  CircleEntity = 1,
  Entity = 2,
};

struct Mission {
  // A mission of the given amount and kind (the game's argument order).
  Mission(int amount, MissionType type) : type(type), amount(amount) {}

  MissionType type;
  int amount;
};
