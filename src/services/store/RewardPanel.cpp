/*
 * Keeps one replaceable callback in a function-local static, created on first use; showing a
 * reward with none installed does nothing.
 */
#include "services/store/RewardPanel.h"

namespace {
std::function<void(BoostType, int, int, int)>& panel() {
  static std::function<void(BoostType, int, int, int)> show;
  return show;
}
}  // namespace

void ShowRewardPanel(BoostType kind, int dlgtype, int cnt, int btnType) {
  if (panel()) panel()(kind, dlgtype, cnt, btnType);
}

void SetRewardPanel(std::function<void(BoostType, int, int, int)> show) { panel() = std::move(show); }
