#pragma once
// The developers' test panel (development builds only): it wins the level being played, or jumps
// the progress to a chosen level, giving every level passed on the way 3 stars and 12000 points.
// The panel shows only while TestMode is set.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class FieldReader;
class Text;
}

class TestFunc : public engine::Behaviour {
 public:
  // Shows the panels; development builds turn it on when they register the panel.
  static inline bool TestMode = false;
  static constexpr int kMaxLevel = 320;
  static constexpr int kStars = 3;
  static constexpr int kScore = 12000;

  engine::Handle<engine::Text> input;  // the level number to jump to

  // Reads the input text.
  void readFields(engine::FieldReader& r);
  // Hides the panel unless TestMode is set.
  void awake() override;

  // Button: the level being played is won.
  void LevelComplete();
  // Button: jumps to the level in the input (clamped to 0..320) when it is above the played level.
  void SetLevel();
  // Button: changes the number in the input by the argument ("+1", "-10").
  void StepLevel(const std::string& step);

  // Stores level as the played level, with 3 stars and 12000 points for each level from the one
  // played before up to the one below it; false (and nothing stored) when it is not above it.
  static bool JumpTo(int level);
  // The number in a text, clamped to 0..320 (0 for a text that is no number).
  static int ReadLevel(const std::string& text);
};
