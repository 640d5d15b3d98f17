#pragma once
// The game schedules no notifications: the behaviour only marks itself initialised, once per run.
#include "engine/core/Behaviour.h"

class LocalNotification : public engine::Behaviour {
 public:
  static inline bool initialised = false;
  // Marks the run initialised (the first copy only).
  void awake() override;
};
