/*
 * Holds one replaceable callback that shows what the player got, and falls back to opening a fixed
 * scene object while none is installed.
 */
#include "play/boosts/ResultPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/GameObjects.h"

namespace {
// A function-local static is built on first use, so installing works even during another file's
// static initialisation.
std::function<void(BoostType, int, int, int)>& panel() {
  static std::function<void(BoostType, int, int, int)> show;
  return show;
}
}  // namespace

void SetResultPanel(std::function<void(BoostType, int, int, int)> show) { panel() = std::move(show); }

void ShowResultPanel(BoostType kind, int dlgtype, int count, int btnType) {
  if (panel()) return panel()(kind, dlgtype, count, btnType);
  if (!engine::Engine::hasCurrent() || !SetActiveAt(engine::Engine::current(), "Canvas/BuyDone", true))
    engine::Log::debug("[BuyDone] no result panel on this screen");
}
