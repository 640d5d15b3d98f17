/*
 * Decides whether the opened level could be built and repairs the stored choice if not, using the
 * value the constructor saw.
 */
#include "app/LevelStartCheck.h"

#include "board/BallCreator.h"
#include "engine/prefs/Prefs.h"

namespace {
constexpr const char* kOpenLevel = "OpenLevel";
}

LevelStartCheck::LevelStartCheck() {
  engine::Prefs& prefs = engine::Prefs::global();
  if (prefs.hasKey(kOpenLevel)) before_ = prefs.getInt(kOpenLevel);
}

bool LevelStartCheck::loadRan() { return BallCreator::Instance && BallCreator::Instance->started(); }

std::string LevelStartCheck::failure() {
  if (!loadRan() || BallCreator::Instance->lastLoad.ok) return {};
  return BallCreator::Instance->lastLoad.error;
}

void LevelStartCheck::forgetFailedLevel(bool levelWasAsked) const {
  engine::Prefs& prefs = engine::Prefs::global();
  // If nothing was stored at construction, an asked-for level also ends with the key deleted.
  if (levelWasAsked && before_)
    prefs.setInt(kOpenLevel, *before_);
  else
    prefs.deleteKey(kOpenLevel);
  prefs.save();
}
