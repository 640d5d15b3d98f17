#pragma once
// The lost-level dialog's button layouts: retry only, or from the seventh loss of a level on,
// retry and skip (its price set in the scene and shown on the skip button).
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class GameOverDialog : public engine::Behaviour {
 public:
  static inline engine::GameObject* root = nullptr;
  engine::GameObject* OnlyRetry = nullptr;
  engine::GameObject* RetryWithSkipLevel = nullptr;
  static constexpr int kSkipPrice = 10;
  int skipPrice = kSkipPrice;  // coins to skip the level


  // Reads the two layouts and the skip price.
  void readFields(engine::FieldReader& r);
  // Remembers the dialog.
  void awake() override;
  void onDestroy() override;
  // Shows the layout for the level's losses and the skip price.
  void onEnable() override;
  // Shows the dialog.
  static void show();
};
