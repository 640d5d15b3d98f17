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
#include "ui/Dialogs.h"
#include "ui/TransScene.h"

namespace {
bool shown(engine::Engine& e, std::string_view path) {
  engine::GameObject* o = FindAny(e, path);
  return o && o->activeInHierarchy();
}

constexpr const char* kGameDialogs[] = {"BackDialog", "LoseLifeDialog", "MenuGameOver", "MenuPreGameOver",
                                        "MenuComplete", "BoostShop", "GemsShop", "LiveShop", "LuckyBonus", "BuyDone",
                                        "GameMenuDialog", "RateDialog", "StorePrompt"};
}  // namespace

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
  if (!e.input().backPressed()) return;
  if (engine::GameObject* d = FindAny(e, "Canvas/HomeBackDialog"); d && !d->activeSelf()) d->setActive(true);
}

void MapPage::update() {
  engine::Engine& e = engine();
  if (!e.input().backPressed()) return;
  for (const char* name : {"Canvas/DailyReawrd", "Canvas/LuckyBonus", "Canvas/RateDialog", "Canvas/StorePrompt"})
    if (shown(e, name)) return;
  TransScene::TransToScene("menu");
}

void GamePage::update() {
  engine::Engine& e = engine();
  if (e.input().pointerDown() && GamePlay::GameStatus() == GameState::BlockedGame && BallCreator::speedupflag == 0)
    BallCreator::speedupflag = 1;
  if (!e.input().backPressed()) return;
  // The topmost tutorial or help page closes as a tap on it would: its own close handler runs
  // (a boost tutorial spends what it gave, the help page puts the game back to play).
  if (engine::GameObject* closer = ShownTutorialCloser(e)) {
    if (auto* button = closer->getComponent<engine::Button>()) button->click();
    else closer->setActive(false);
    return;
  }
  for (const char* name : kGameDialogs) {
    if (!shown(e, std::string("Canvas/") + name)) continue;
    // Over the pause menu the back key closes the settings panel, else it resumes the level.
    if (std::string_view(name) == "GameMenuDialog") {
      if (shown(e, "Canvas/MenuSettings")) SetActiveAt(e, "Canvas/MenuSettings", false);
      else if (engine::GameObject* resume = FindAny(e, "Canvas/GameMenuDialog/Image/Resume"))
        if (auto* button = resume->getComponent<engine::Button>()) button->click();
    }
    return;
  }
  SetActiveAt(e, "Canvas/MenuSettings", false);
  SetActiveAt(e, "Canvas/BackDialog", true);
}
