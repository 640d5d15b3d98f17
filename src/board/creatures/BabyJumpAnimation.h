#pragma once
// The landed babies beside their mother jump together now and then ("FaSheParent" carries it;
// the landed babies are its children).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
}  // namespace engine

class BabyJumpAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;             // jump frames
  int framesPerSecond = 20;
  std::vector<engine::SpriteRenderer*> srlist;  // the landed babies of the current jump

  // Reads the frames and the speed.
  void readFields(engine::FieldReader& r);
  // Starts the jumping (again after the object was hidden and shown).
  void onEnable() override;
  // The "Baby" pictures of every landed baby under this object.
  void CollectLandedBabies();

 private:
  engine::Routine JumpLoop();
};
