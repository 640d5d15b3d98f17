#include "ui/UiServices.h"

#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/boosts/BoostProgress.h"
#include "ui/AnimationManager.h"

int UiServices::playedLevel() { return GameDataManager::getInstance()->GetPlayedLevel(); }

void UiServices::reportLevelPassed(int level) {
  GameDataManager* data = GameDataManager::getInstance();
  data->SetCompleteLevelCount(data->CompleteLevelCount() + 1);
  engine::Log::info("[Level]Passed " + std::to_string(level));
}

void UiServices::addLife(int count) {
  if (InitScript* p = InitScript::Instance) p->AddLife(count);
}

void UiServices::showResultDialog() { AnimationManager::ShowCompleteDialog(engine::Engine::current()); }

// The out-of-moves offers (more moves for coins, the lucky spin) come later; until then running out
// of moves loses the level at once.
void UiServices::showPreGameOverDialog() { AnimationManager::ShowGameFailed(engine::Engine::current()); }

void UiServices::reportNoMoves(int level) { engine::Log::info("[Level]NoMoves " + std::to_string(level)); }

void UiServices::setBoostCombo(int count) {
  if (BoostProgress* meter = BoostProgress::Instance) meter->SetComboCnt(count);
}

BallColor UiServices::launcherRewardKind() {
  BoostProgress* meter = BoostProgress::Instance;
  return meter ? meter->ShownReward() : BallColor::none;
}

void UiServices::ballLaunched() {
  if (InitScript* profile = InitScript::Instance) profile->BoostActivated = false;
}
