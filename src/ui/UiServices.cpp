/*
 * Passes the requests of the play flow on to the profile, the dialogs, the boost meter and
 * analytics, and keeps no state of its own. The profile and the meter are reached through Instance
 * pointers that can be null, so those calls do nothing, or give a neutral answer, on a screen
 * without them. The dialog calls work on whichever engine is current at that moment.
 */
#include "ui/UiServices.h"

#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/boosts/BoostProgress.h"
#include "ui/AnimationManager.h"
#include "ui/GamePreOverDialog.h"
#include "ui/Pages.h"
#include "services/analytics/AnalyticsReport.h"

int UiServices::playedLevel() { return GameDataManager::getInstance()->GetPlayedLevel(); }

void UiServices::reportLevelPassed(int level) { AnalyticsReport::FrontierWin(level); }

void UiServices::addLife(int count) {
  if (InitScript* p = InitScript::Instance) p->AddLife(count);
}

void UiServices::showResultDialog() { AnimationManager::ShowCompleteDialog(engine::Engine::current()); }

// Out of moves: the offer of more moves; a screen without it loses the level at once.
void UiServices::showPreGameOverDialog() {
  if (GamePreOverDialog::Show(engine::Engine::current())) return;
  engine::Log::warning("[Dialog] no out-of-moves dialog on this screen: the level is lost");
  AnimationManager::ShowGameFailed(engine::Engine::current());
}

bool UiServices::takeClosingTap() { return AnimationManager::TakeClosingTap(engine::Engine::current()); }

void UiServices::reportNoMoves(int level) {
  AnalyticsReport::FlurryLog(false, "[Game]NoMoves");
  engine::Log::debug("[Level]NoMoves " + std::to_string(level));
}

void UiServices::setBoostCombo(int count) {
  if (BoostProgress* meter = BoostProgress::Instance) meter->SetComboCnt(count);
}

// BallColor::none is the answer when there is no meter, so the caller needs no null check of its
// own.
BallColor UiServices::launcherRewardKind() {
  BoostProgress* meter = BoostProgress::Instance;
  return meter ? meter->ShownReward() : BallColor::none;
}

void UiServices::ballLaunched() {
  if (InitScript* profile = InitScript::Instance) profile->BoostActivated = false;
}

void UiServices::livesRefilled() { HomePage::outoflifeflag = false; }
