/*
 * Keeps a list of reset callbacks that only grows, and runs them in registration order after the
 * purchase service's restart.
 */
#include "services/store/RunStart.h"

#include <vector>

#include "services/store/InAppsIntegration.h"

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

void StartNewRun() {
  InAppsIntegration::Restart();
  for (auto& r : resets()) r();
}

void OnNewRun(std::function<void()> reset) { resets().push_back(std::move(reset)); }
