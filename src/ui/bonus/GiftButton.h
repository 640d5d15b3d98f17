#pragma once
// A gift box on the map beside the path: locked until the level after `unlockedlevel` is open, then
// it bounces until pressed, which opens the coin wheel for free. The box is marked opened
// ("gift" + unlockedlevel) by the wheel when its spin starts, in one save with the prize drawn.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class GiftButton : public engine::Behaviour {
 public:
  int unlockedlevel = 1;
  std::string giftyes, giftno, gifted;  // can be opened, locked, opened

  // Reads the level and the three pictures.
  void readFields(engine::FieldReader& r);
  // Places the box beside the path between its level and the next, and shows its state.
  void start() override;
  // Shows the opened picture once the wheel marked the box.
  void update() override;
  // Pressed: the free coin wheel, when the box can be opened.
  void OnClick();

 private:
  void look(const std::string& sprite, bool bouncing);
  bool opened() const;
  bool bouncing_ = false;
};
