#pragma once
// Counts the game screens started in this run; the instance is kept across screen changes.
#include "engine/core/Behaviour.h"

class LevelCounter : public engine::Behaviour {
 public:
  static inline LevelCounter* THIS = nullptr;  // the instance kept across screen changes
  static inline int levelsCounted = 0;         // game screens started in this run

  // Becomes THIS and survives scene loads; a later copy destroys itself.
  void awake() override;
  void onDestroy() override;
};
