#pragma once
// A boost badge: an image named "ImageSwitch", "ImageColor", "ImageAim", "ImageBomb", "ImageLine" or
// "ImageUp" shows while at least one of that boost is owned; a plus named "PlusSwitch" ... "PlusUp"
// shows while none is owned or the slot shows the lock (locksprite), inviting to buy.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class DaoJuNumber : public engine::Behaviour {
 public:
  std::string locksprite;  // the picture of a locked slot

  // Reads the lock picture.
  void readFields(engine::FieldReader& r);
  // Scales the badge to 1 or 0 by the owned count.
  void update() override;
};
