/*
 * Sells extra moves for coins. Show activates the dialog, onEnable writes the price and moves onto
 * it, and Continue charges first, then raises the limit, sets the game status, hides the dialog
 * and opens the result panel.
 */
#include "ui/GamePreOverDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "services/ads/AdPayouts.h"
#include "ui/Dialogs.h"

void GamePreOverDialog::readFields(engine::FieldReader& r) {
  FreeBtn = r.object("FreeBtn");
  RewardBtn = r.object("RewardBtn");
  PayBtn = r.object("PayBtn");
  r.read("continuePrice", continuePrice);
  r.read("continueMoves", continueMoves);
}

void GamePreOverDialog::onEnable() {
  for (engine::GameObject* b : {FreeBtn, RewardBtn, PayBtn})
    if (b) b->setActive(false);
  SetChildText(gameObject(), "Image/Continue/Price", std::to_string(continuePrice));
  SetChildText(gameObject(), "Image/Moves", "+" + std::to_string(continueMoves) + " moves");
}

bool GamePreOverDialog::Show(engine::Engine& e) { return SetActiveAt(e, "Canvas/MenuPreGameOver", true); }

void GamePreOverDialog::Continue() {
  engine::Engine& e = engine();
  // Nothing below runs unless the coins were taken; on refusal PayCoins has already turned to the
  // coin shop, and this dialog is left active.
  if (!PayCoins(e, continuePrice, "more moves")) return;
  // Adds to the limit that is left, so 0 becomes 5 with the default continueMoves.
  LevelData::SetLimitAmount(LevelData::LimitAmount() + continueMoves);
  engine::Log::debug("[Game]Continue +" + std::to_string(continueMoves) + " moves");
  if (mainscript* m = mainscript::Instance) m->handleAddNewBalls(true);
  GamePlay::setGameStatus(GameState::WaitAfterClose);
  gameObject()->setActive(false);
  ShowResultPanel(BoostType::AddBallsBoost, 0, continueMoves, 1);
}
