#pragma once
// A grid cell of the board (tagged "Mesh") and a launcher slot: the ball resting in it, if any.
#include "board/BoardTypes.h"
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class Grid : public engine::Behaviour {
 public:
  BallRef busy;                               // the ball resting in the cell, or none
  float offset = 0;                           // horizontal shift of its row (0 or offsetStep)
  engine::GameObject* meshes = nullptr;       // editor links this game does not read
  engine::GameObject* destroyed = nullptr;
  engine::GameObject* triggerball = nullptr;
  engine::GameObject* boxFirst = nullptr;
  engine::GameObject* boxSecond = nullptr;
  static inline bool waitForAnim = false;     // the launcher switch is waiting for a move to end

  // Reads the editor links.
  void readFields(engine::FieldReader& r);

  // The ball resting in the cell, or null.
  engine::GameObject* Busy() const { return busy.get(); }
  void setBusy(engine::GameObject* b) { busy = BallRef(b); }

  // A ball-named object staying in contact fills an empty cell.
  void onTriggerStay(const engine::Contact& contact) override;
  // Tags the cell "Mesh", destroys its ball and empties it.
  void destroy();
  // When both cells hold a ball, this one bounces to box and the two cells swap their balls.
  void BounceFrom(engine::GameObject* box);
};
