#pragma once
// The number label of a level button: shows the number in the button's name ("Level12" shows 12).
#include <string>

#include "engine/core/Behaviour.h"

class MapLevelNumber : public engine::Behaviour {
 public:
  int level = 0;  // the button's level; 0 when its name carries no number

  // Reads the number from the parent's name and shows it.
  void start() override;
  // The level in a button name: the digits after "Level" ("Level7" gives 7); 0 for anything else.
  static int NumberOf(const std::string& buttonName);
};
