#pragma once
// The lives countdown label of the menu and map: credits the time away when it appears, counts down
// on the calendar clock while lives are missing, adds lives as they arrive, and shows "mm:ss" or
// "FULL".
#include <cstdint>

#include "economy/LifeRefill.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

class LIFESAddCounter : public engine::Behaviour {
 public:
  static inline float TotalTimeForRestLife = LifeRefill::kSecondsPerLife;
  engine::Text* text = nullptr;
  bool startTimer = false;

  // Takes the label's text.
  void awake() override;
  // The away time is credited on the next frame.
  void onEnable() override;
  // Remembers the leaving time.
  void onDisable() override;
  // Credits, counts and shows.
  void update() override;
  void onApplicationPause(bool paused) override;

  // Credits the time since the stored leaving time; false when it refilled every life.
  bool CheckPassedTime();
  // Counts `tick` seconds down, adding the lives that arrive.
  void TimeCount(float tick);

 private:
  int64_t lastUtc_ = 0;
};
