#pragma once
// The colour ball's endless turn (kind color).
#include "engine/core/Behaviour.h"

class RotateBubble : public engine::Behaviour {
 public:
  bool rotating = true;  // the ball turns

  // Starts the turn when rotating is set.
  void onEnable() override;
  // A ball that stops being a colour ball stops turning.
  void onDisable() override;
  // Stops the turn and resets the rotation.
  void StopRotate();
  // Starts the turn again if it was stopped.
  void StartRotate();

 private:
  void spin();
  int tween_ = 0;
};
