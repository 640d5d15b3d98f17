/*
 * Registers the rate dialog's buttons as lambdas that receive the dialog's AnimationManager. Each
 * one hides or closes the dialog, does the rating or mail if that was the choice, and then resumes
 * what the dialog interrupted: the next level's dialog on the map, the out-of-moves dialog in
 * play, or nothing for the direct buttons.
 */
#include "services/share/RateHandlers.h"

#include <functional>
#include <string>

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "services/share/AndroidShare.h"
#include "services/share/RateOffers.h"
#include "ui/AnimationManager.h"

namespace {
using Handler = std::function<void(AnimationManager&, const std::string&)>;

// The offer held back the level after "OpenLevel", so with 7 stored this opens the dialog of level
// 8.
void nextLevelDialog() {
  if (InitScript* profile = InitScript::Instance)
    profile->PopupLevelPlayDialog(engine::Prefs::global().getInt("OpenLevel", 1) + 1);
}

void hideRateDialog(AnimationManager& dialog) { SetActiveAt(dialog.engine(), "Canvas/RateDialog", false); }
}  // namespace

void registerRateHandlers(engine::HandlerRegistry& handlers) {
  const std::pair<const char*, Handler> all[] = {
      {"RtUs",
       [](AnimationManager& d, const std::string&) {
         hideRateDialog(d);
         // rtnormal was set by RateOffers::popupDialog when it chose the title, so coins are paid
         // just when the title promised them.
         AndroidShare::rtUs(RateOffers::rtnormal);
         nextLevelDialog();
       }},
      {"MailUs",
       [](AnimationManager& d, const std::string&) {
         hideRateDialog(d);
         AndroidShare::mailUs();
         nextLevelDialog();
       }},
      {"RtNoThanks",
       [](AnimationManager& d, const std::string&) {
         d.CloseMenu();
         nextLevelDialog();
       }},
      {"CoinRtUs",
       [](AnimationManager& d, const std::string&) {
         hideRateDialog(d);
         // The out-of-moves dialog is always the coin offer and does not set rtnormal, so false is
         // passed outright.
         AndroidShare::rtUs(false);
         if (GamePlay::Instance) GamePlay::Instance->PopupPreGameOverDialog();
       }},
      {"CoinRtNoThanks",
       [](AnimationManager& d, const std::string&) {
         d.CloseMenu();
         if (GamePlay::Instance) GamePlay::Instance->PopupPreGameOverDialog();
       }},
      {"DirectRtUs",
       [](AnimationManager& d, const std::string&) {
         AndroidShare::rtUs(true);
         d.CloseMenu();
       }},
      {"DirectMailUs",
       [](AnimationManager& d, const std::string&) {
         AndroidShare::mailUs();
         d.CloseMenu();
       }},
  };
  // The names in the table are short; "RtUs" is registered as "AnimationManager.RtUs".
  for (const auto& [name, fn] : all) handlers.add<AnimationManager>(std::string("AnimationManager.") + name, fn);
}
