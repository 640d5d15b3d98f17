/*
 * Chooses between two button layouts each time the dialog is enabled, from the current level's
 * failure count. awake stores the dialog in the static root, and show() does nothing while that is
 * null.
 */
#include "ui/GameOverDialog.h"

#include "economy/GameDataManager.h"
#include "engine/scene/FieldReader.h"
#include "ui/AnimationManager.h"
#include "ui/Dialogs.h"

void GameOverDialog::readFields(engine::FieldReader& r) {
  OnlyRetry = r.object("OnlyRetry");
  RetryWithSkipLevel = r.object("RetryWithSkipLevel");
  r.read("skipPrice", skipPrice);
}

void GameOverDialog::awake() { root = gameObject(); }

void GameOverDialog::onDestroy() {
  if (root == gameObject()) root = nullptr;
}

void GameOverDialog::onEnable() {
  int f = GameDataManager::getInstance()->GetLevelFailedCount(AnimationManager::CurrentLevel());
  // The two tests complement each other: 6 losses show OnlyRetry, 7 show the skip layout.
  if (RetryWithSkipLevel) RetryWithSkipLevel->setActive(f > 6);
  if (OnlyRetry) OnlyRetry->setActive(f < 7);
  SetChildText(RetryWithSkipLevel, "Skip/Text", "Skip (" + std::to_string(skipPrice) + ")");
}

void GameOverDialog::show() {
  if (root) root->setActive(true);
}
