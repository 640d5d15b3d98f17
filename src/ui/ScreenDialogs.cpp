/*
 * Looks up which dialogs a screen needs in a table built on the first call.
 */
#include "ui/ScreenDialogs.h"

#include <map>

const std::vector<std::string>& ScreenDialogs(const std::string& screen) {
  static const std::map<std::string, std::vector<std::string>> kNeeded = {
      {"menu", {"HomeBackDialog", "HomeMenuDialog"}},
      {"map", {"MenuPlay", "MapMenuDialog", "BoostShop", "GemsShop"}},
      {"game",
       {"MenuPreGameOver", "MenuGameOver", "MenuComplete", "MenuSettings", "BackDialog", "LoseLifeDialog",
        "GemsShop", "LiveShop", "OutOfMoves", "GameMenuDialog", "BoostShop"}},
  };
  static const std::vector<std::string> kNone;
  auto it = kNeeded.find(screen);
  // An unknown screen gets the shared empty list; both sources are static, so the returned
  // reference stays valid.
  return it == kNeeded.end() ? kNone : it->second;
}
