#pragma once
// The coin flight of a coin reward: up to ten coins leave the panel and fly to the coin counter
// (targetObject), each on its own duration, then the flight hides itself. With flycoinflag off it
// only shows "x " + ball_get for half a second.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class AddCoins : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> allFlyCoins;  // ten coin images
  engine::GameObject* targetObject = nullptr;     // where they fly (else the object at targetPath)
  std::string targetPath = "Canvas/TopBar/CoinsIcon";
  engine::GameObject* oldPosObj = nullptr;        // where they start
  engine::GameObject* coinText = nullptr;
  int to_add = 0;
  int ball_get = 0;
  bool flycoinflag = true;
  engine::Vec2 srcPos{}, destPos{}, oldPos{};

  // Reads the coins, the two ends and the text.
  void readFields(engine::FieldReader& r);
  // Shown: the flight starts.
  void onEnable() override;
  // Shows the flight for coinnum coins (at most ten fly).
  void startFly(int coinnum);

 private:
  engine::Routine fly();
};
