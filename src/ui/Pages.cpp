#include "ui/Pages.h"

#include "board/BallCreator.h"
#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "ui/BackKey.h"
#include "ui/Dialogs.h"
#include "ui/TransScene.h"

int64_t HomePage::CurrentTimeMillis() { return engine::Engine::current().calendar().utcNow() * 1000; }

void HomePage::awake() {
  engine::Prefs::global().save();
  if (!InitScript::launchflag) {
    InitScript::launchflag = true;
    GameDataManager* data = GameDataManager::getInstance();
    data->SetLanuchCount(data->GetLanuchCount() + 1);
    engine::Log::info("[RT]" + std::to_string(data->GetLanuchCount()));
    if (!data->IsFirstIn()) data->SetFirstIn(CurrentTimeMillis());
    engine::Prefs::global().save();
  }
}

void HomePage::update() {
  engine::Engine& e = engine();
  if (!e.input().backPressed() || AdCoversScreen(e) || BackToTopmostDialog(e)) return;
  SetActiveAt(e, "Canvas/HomeBackDialog", true);
}

void MapPage::update() {
  engine::Engine& e = engine();
  if (!e.input().backPressed() || AdCoversScreen(e)) return;
  // The daily calendar, the lucky wheel and the rate offer are left only by their own buttons.
  if (engine::GameObject* top = TopmostDialog(e)) {
    const std::string& name = top->name();
    if (name != "DailyReawrd" && name != "LuckyBonus" && name != "RateDialog") BackToTopmostDialog(e);
    return;
  }
  TransScene::TransToScene("menu");
}

void GamePage::update() {
  engine::Engine& e = engine();
  if (e.input().pointerDown() && GamePlay::GameStatus() == GameState::BlockedGame && BallCreator::speedupflag == 0)
    BallCreator::speedupflag = 1;
  if (!e.input().backPressed() || AdCoversScreen(e)) return;
  // The topmost tutorial or help page closes as a tap on it would: its own close handler runs
  // (a boost tutorial spends what it gave, the help page puts the game back to play).
  if (engine::GameObject* closer = ShownTutorialCloser(e)) {
    if (auto* button = closer->getComponent<engine::Button>()) button->click();
    else closer->setActive(false);
    return;
  }
  if (!BackToTopmostDialog(e)) SetActiveAt(e, "Canvas/BackDialog", true);
}
