#pragma once
// Picks the display resolution and quality once per run: the first instance remembers the screen
// size and caps the frame rate at 30; screens wider than 1300 pixels get 1280 x 720 full screen at
// quality 2 with effects on, others quality 0 at the size / 1.55 with effects off.
#include "engine/core/Behaviour.h"

class VantorResolutionManager : public engine::Behaviour {
 public:
  // The acting instance (the first one), or null.
  static inline VantorResolutionManager* Instance = nullptr;

  void awake() override;
  void onDestroy() override;
  // Restores the remembered screen size.
  void Reset();
  // Divides the current resolution by 1.25 and sets quality 0.
  void Half();

  int rememberedWidth = 0;
  int rememberedHeight = 0;
};
