#pragma once
// An occasional flash on the sprite renderer of its object: after a random pause of up to 10
// seconds it plays one sequence of sprites at `frame` per second, clears the sprite, rests for the
// sequence's length + 2 seconds and a random 0 to 5 more, and starts again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class GifFlash : public engine::Behaviour {
 public:
  std::vector<std::vector<std::string>> typeSprites;  // the sequences ({"sprites": [...]} in data)
  int type = 0;                                        // which sequence plays
  float frame = 8;                                     // frames per second

  // Reads the sequences, the chosen one and the frame rate.
  void readFields(engine::FieldReader& r);
  // Clears the sprite.
  void awake() override;
  // Starts the loop (hiding the object stops it).
  void onEnable() override;

  // Seconds of rest after a sequence: its length / frame + 2.
  float RestAfter() const;

 private:
  engine::Routine Loop();
  void Show(const std::string& sprite);
};
