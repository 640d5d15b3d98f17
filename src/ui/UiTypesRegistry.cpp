/*
 * Fills the two registries through which names in a scene become C++ behaviours and button
 * methods, and plugs the screens into the play flow and the rewarded videos. registerUiTypes first
 * installs the UiServices object and the payout of the win dialog's video, then adds the
 * behaviours, then the handlers. The payout runs later, when a video is rewarded, so it looks up
 * the profile and the dialog afresh instead of holding pointers to them.
 */
#include "ui/UiTypesRegistry.h"

#include "ui/AnimationManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/GameObjects.h"
#include "services/ads/AdRewardController.h"
#include "ui/CloudScript.h"
#include "ui/DialogScale.h"
#include "ui/GameOverDialog.h"
#include "ui/GamePreOverDialog.h"
#include "ui/Level.h"
#include "ui/LevelsMap.h"
#include "ui/LiveShop.h"
#include "ui/LoadingProgress.h"
#include "ui/LoadingProgressNew.h"
#include "ui/MapCamera.h"
#include "ui/MapLevel.h"
#include "ui/MapLevelNumber.h"
#include "ui/MapRoleScript.h"
#include "ui/Pages.h"
#include "ui/ScreenMusic.h"
#include "ui/SpalshScreen.h"
#include "ui/TransScene.h"
#include "ui/UiServices.h"
#include "ui/WaypointsMover.h"

namespace {
// The win dialog's coin video: three coins, then the dialog closes (to the map). Once the dialog
// is gone the coins are still paid.
void payWinDialogCoins(const AdRewardItem&) {
  // The coins are paid before the dialog is looked up, so a dialog that has closed in the meantime
  // does not cost the player the reward.
  if (InitScript* p = InitScript::Instance) p->AddGemsWithoutPanel(3);
  else engine::Log::warning("[Ads] no player profile on this screen: the video coins are not paid");
  // FindAny takes an engine, so hasCurrent is asked first; without one d stays null and the coins
  // remain paid.
  engine::GameObject* d = engine::Engine::hasCurrent() ? FindAny(engine::Engine::current(), "Canvas/MenuComplete") : nullptr;
  // A dialog that still exists but is hidden, by itself or through a parent, counts as gone, so
  // CloseMenu is not called on it.
  auto* dialog = d && d->activeInHierarchy() ? d->getComponent<AnimationManager>() : nullptr;
  if (dialog) dialog->CloseMenu();
  else engine::Log::info("[Ads] the win dialog is gone: the video coins were paid without it");
}
}  // namespace

void registerUiTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  // Static so that the address handed to Install stays valid after this function returns; a
  // repeated call hands over the same object.
  static UiServices services;
  PlayServices::Install(&services);
  AdRewardController::Instance().SetPayout(RewardedAdsType::CompleRewardCoins, &payWinDialogCoins);

  // The string is the key the behaviour is found by, and the compiler does not compare it with the
  // type beside it. Renaming a class leaves the key as it was; changing the key breaks scenes that
  // still carry the old one.
  behaviours.add<HomePage>("HomePage");
  behaviours.add<MapPage>("MapPage");
  behaviours.add<GamePage>("GamePage");
  behaviours.add<LoadingProgressNew>("LoadingProgressNew");
  behaviours.add<TransScene>("TransScene");
  behaviours.add<LevelsMap>("LevelsMap");
  behaviours.add<MapLevel>("MapLevel");
  behaviours.add<MapLevelNumber>("MapLevelNumber");
  behaviours.add<Level>("Level");
  behaviours.add<LoadingProgress>("LoadingProgress");
  behaviours.add<MapCamera>("MapCamera");
  behaviours.add<WaypointsMover>("WaypointsMover");
  behaviours.add<MapRoleScript>("MapRoleScript");
  behaviours.add<CloudScript>("CloudScript");
  behaviours.add<ScreenMusic>("ScreenMusic");
  behaviours.add<SpalshScreen>("SpalshScreen");
  behaviours.add<AnimationManager>("AnimationManager");
  behaviours.add<GameOverDialog>("GameOverDialog");
  behaviours.add<GamePreOverDialog>("GamePreOverDialog");
  behaviours.add<LiveShop>("LiveShop");
  behaviours.add<DialogScale>("DialogScale");

  // Handler keys have the form "Type.Method". The compiler checks the method pointer but not the
  // text, so a misspelt key builds without complaint and the button that asks for the right name
  // finds no handler.
  handlers.add("MapLevel.OnClick", &MapLevel::OnClick);
  handlers.add("Level.StartLevel", &Level::StartLevel);
  handlers.add("MapRoleScript.OnClick", &MapRoleScript::OnClick);
  // The methods in this list share one signature, void() on AnimationManager, which lets a single
  // loop add them. A new button method of that kind needs one more pair here, with its key spelled
  // as the scene spells it.
  for (auto [name, method] : std::initializer_list<std::pair<const char*, void (AnimationManager::*)()>>{
           {"AnimationManager.Play", &AnimationManager::Play},
           {"AnimationManager.tryAgain", &AnimationManager::tryAgain},
           {"AnimationManager.Next", &AnimationManager::Next},
           {"AnimationManager.CloseMenu", &AnimationManager::CloseMenu},
           {"AnimationManager.Quit", &AnimationManager::Quit},
           {"AnimationManager.gamingToMap", &AnimationManager::gamingToMap},
           {"AnimationManager.BackToPrevScene", &AnimationManager::BackToPrevScene},
           {"AnimationManager.ExitGame", &AnimationManager::ExitGame},
           {"AnimationManager.ReturnToMenu", &AnimationManager::ReturnToMenu},
           {"AnimationManager.ReturnToMap", &AnimationManager::ReturnToMap},
           {"AnimationManager.popupBackDialog", &AnimationManager::popupBackDialog},
           {"AnimationManager.loseLife", &AnimationManager::loseLife},
           {"AnimationManager.ShowGameOver", &AnimationManager::ShowGameOver},
           {"AnimationManager.BuySkipLevel", &AnimationManager::BuySkipLevel},
           {"AnimationManager.BuyGems", &AnimationManager::BuyGems},
           {"AnimationManager.ShowAds", &AnimationManager::ShowAds},
           {"AnimationManager.ShowCoinShop", &AnimationManager::ShowCoinShop},
           {"AnimationManager.BuyLifeShop", &AnimationManager::BuyLifeShop},
           {"AnimationManager.BuyLife", &AnimationManager::BuyLife},
           {"AnimationManager.SoundOff", &AnimationManager::SoundOff},
           {"AnimationManager.MusicOff", &AnimationManager::MusicOff},
           {"AnimationManager.Info", &AnimationManager::Info},
           {"AnimationManager.ShowHomeMenuDialog", &AnimationManager::ShowHomeMenuDialog},
           {"AnimationManager.ShowMapMenuDialog", &AnimationManager::ShowMapMenuDialog},
           {"AnimationManager.ShowGameMenuDialog", &AnimationManager::ShowGameMenuDialog},
           {"AnimationManager.MapAimLineBoost", &AnimationManager::MapAimLineBoost},
           {"AnimationManager.MapSwitchBallsBoost", &AnimationManager::MapSwitchBallsBoost},
           {"AnimationManager.MapColorBallBoost", &AnimationManager::MapColorBallBoost},
           {"AnimationManager.MapBombBallBoost", &AnimationManager::MapBombBallBoost},
           {"AnimationManager.MapLineBallBoost", &AnimationManager::MapLineBallBoost},
           {"AnimationManager.MapUpBallBoost", &AnimationManager::MapUpBallBoost},
           {"AnimationManager.MapFullLifes", &AnimationManager::MapFullLifes}})
    handlers.add(name, method);
  // A method with another signature does not fit the pair type of the list above and needs an add
  // call of its own.
  handlers.add("AnimationManager.Buy", &AnimationManager::Buy);
  handlers.add("AnimationManager.ShowSettings", &AnimationManager::ShowSettings);
}
