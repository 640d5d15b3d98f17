/*
 * Holds the target arithmetic as free functions: the goal per mode, the capped step for an
 * arriving target, and the text showing both. Only CountFlownTarget changes state, in the
 * controller passed to it.
 */
#include "play/targets/TargetRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "play/mainscript.h"

int TargetsToWin(ModeGame mode, int totalTargets) {
  switch (mode) {
    case ModeGame::Vertical: return 6;
    case ModeGame::Rounded: return 1;
    case ModeGame::Animals:
    case ModeGame::Food:
    case ModeGame::Boss: break;
  }
  return totalTargets;
}

bool CountFlownTarget(mainscript& controller) {
  if (controller.TargetCounter >= controller.TotalTargets) return false;
  controller.TargetCounter += 1;
  engine::Log::info("[Counter++][ball]" + std::to_string(controller.TargetCounter));
  return true;
}

std::string TargetCounterText(ModeGame mode, int targetCounter, int totalTargets) {
  switch (mode) {
    // The clamp keeps extra freed cells out of the text, so a count of 8 reads "6/6".
    case ModeGame::Vertical: return std::to_string(std::clamp(targetCounter, 0, 6)) + "/6";
    case ModeGame::Rounded: return std::to_string(std::clamp(targetCounter, 0, 1)) + "/1";
    case ModeGame::Animals:
    case ModeGame::Food:
    case ModeGame::Boss: break;
  }
  return std::to_string(targetCounter) + "/" + std::to_string(totalTargets);
}
