#pragma once
// One level button of the map ("Level" + number): its face shows locked or open, plain, food or
// boss; its three stars show the best result; a click selects the level.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class Image;
}

class MapLevel : public engine::Behaviour {
 public:
  int Number = 0;
  bool IsLocked = false;
  int StarsCount = 0;
  int leveltype = 0;  // 0 plain, 1 food, 2 boss
  engine::Image* Lock = nullptr;  // the button face
  std::string normallockedsprite, normalopenedsprite, bosslockedsprite, bossopenedsprite, foodopenedsprite;
  std::string starReached = "star", starDefault = "star_off";

  // Reads the face pictures.
  void readFields(engine::FieldReader& r);
  // Sets the number and the kind from the level's target (the label reads the number itself).
  void Setup(int number);
  // Shows stars and the locked or open face.
  void UpdateState(int starsCount, bool isLocked);
  // Shows the locked face only (the level about to be unlocked by the character's walk).
  void tempLockCurrent();
  // Shows the stars.
  void UpdateStars(int starsCount);
  // The button was clicked.
  void OnClick();

 private:
  std::string face(bool locked) const;
};
