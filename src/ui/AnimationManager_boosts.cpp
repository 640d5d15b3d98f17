// The boost handlers of the dialogs: the map's pre-level boost buttons and the lives button open
// the boost shop on their kind.
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fx/SoundBase.h"
#include "play/boosts/BoostShop.h"
#include "services/analytics/AnalyticsReport.h"
#include "ui/AnimationManager.h"
#include "ui/Pages.h"

void AnimationManager::OpenBoostShop(engine::Engine& e, BoostType type) {
  // The flag is set on the first opening for lives and not cleared here, so later openings skip
  // the report. Other kinds leave it alone.
  if (type == BoostType::FullLifes && !HomePage::outoflifeflag) {
    HomePage::outoflifeflag = true;
    AnalyticsReport::FlurryLog(true, "[OutOfLives]");
  }
  if (SoundBase* s = SoundBase::Instance) s->PlayTap();
  BoostShop::Show(e, type);
}

// These six pass a fixed kind on with no test of their own; MapFullLifes below is the one that may
// refuse.
void AnimationManager::MapAimLineBoost() { OpenBoostShop(engine(), BoostType::AimBoost); }
void AnimationManager::MapSwitchBallsBoost() { OpenBoostShop(engine(), BoostType::SwitchBallsBoost); }
void AnimationManager::MapColorBallBoost() { OpenBoostShop(engine(), BoostType::ColorBallBoost); }
void AnimationManager::MapBombBallBoost() { OpenBoostShop(engine(), BoostType::BombBallBoost); }
void AnimationManager::MapLineBallBoost() { OpenBoostShop(engine(), BoostType::LineBallBoost); }
void AnimationManager::MapUpBallBoost() { OpenBoostShop(engine(), BoostType::UpBallBoost); }

void AnimationManager::MapFullLifes() {
  // Compares with at least, so a count above the cap is full too: 6 lives under a cap of 5 open no
  // shop.
  if (InitScript::Lifes >= InitScript::CapOfLife) {
    engine::Log::debug("[Lives] every life is there: no refill to sell");
    return;
  }
  OpenBoostShop(engine(), BoostType::FullLifes);
}
