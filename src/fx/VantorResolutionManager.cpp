/*
 * The first instance to awake sets resolution, quality and effects from the screen size; Reset and
 * Half adjust the resolution later, relying on the size remembered then.
 */
#include "fx/VantorResolutionManager.h"

#include "engine/core/Engine.h"
#include "engine/render/ScreenSettings.h"
#include "fx/VantorEvents.h"

void VantorResolutionManager::awake() {
  // A later instance changes nothing, so the reduced size is not divided again; its own remembered
  // size stays 0.
  if (Instance) return;
  Instance = this;
  auto& screen = engine::ScreenSettings::of(engine());
  engine::Vec2 size = engine().input().screenSize();
  rememberedWidth = int(size.x);
  rememberedHeight = int(size.y);
  screen.targetFrameRate = 30;
  if (rememberedWidth > 1300) {
    screen.setResolution(1280, 720, true);
    screen.qualityLevel = 2;
    VantorEvents::EffectsEnabled = true;
  } else {
    screen.qualityLevel = 0;
    // A 1240 x 775 screen gets 800 x 500; fractions are cut off.
    screen.setResolution(int(rememberedWidth / 1.55f), int(rememberedHeight / 1.55f), screen.fullScreen);
    VantorEvents::EffectsEnabled = false;
  }
}

void VantorResolutionManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void VantorResolutionManager::Reset() {
  auto& screen = engine::ScreenSettings::of(engine());
  screen.setResolution(rememberedWidth, rememberedHeight, screen.fullScreen);
}

void VantorResolutionManager::Half() {
  auto& screen = engine::ScreenSettings::of(engine());
  // Without an earlier request (0) the remembered size is the base. A requested 1280 x 720 becomes
  // 1024 x 576.
  int w = screen.requestedWidth ? screen.requestedWidth : rememberedWidth;
  int h = screen.requestedHeight ? screen.requestedHeight : rememberedHeight;
  screen.setResolution(int(w / 1.25f), int(h / 1.25f), screen.fullScreen);
  screen.qualityLevel = 0;
}
