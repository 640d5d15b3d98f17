/*
 * Lets the back key leave a dialog by clicking the button a player would use. BackToTopmostDialog
 * finds the topmost shown dialog, looks up its button and presses it. One table serves both steps,
 * so a dialog without an entry is passed over as if it were not open.
 */
#include "ui/BackKey.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "play/GameObjects.h"

namespace {

struct WayBack {
  std::string_view dialog;
  // Path under the dialog; a bar separates alternatives, tried from left to right.
  std::string_view button;
};

// Every dialog of the three screens and the button a player leaves it by.
constexpr WayBack kWaysBack[] = {
    {"HomeBackDialog", "Image/No"},      {"HomeMenuDialog", "Image/Close"},
    {"MapMenuDialog", "Image/Close"},    {"MenuPlay", "Image/Close"},
    {"UpdateDialog", "Image/Later"},     {"DailyReawrd", "Image/Close"},
    {"GameMenuDialog", "Image/Resume"},  {"MenuSettings", "Image/Close"},
    {"BackDialog", "Image/No"},          {"LoseLifeDialog", "Image/No"},
    {"MenuPreGameOver", "Image/Close"},  {"MenuGameOver", "Image/OnlyRetry/Map|Image/RetryWithSkipLevel/Map"},
    {"MenuComplete", "Image/Next"},      {"BoostShop", "Close"},
    {"GemsShop", "Image/Close"},         {"LiveShop", "Image/Close"},
    {"LuckyBonus", "Image/Close"},       {"BuyDone", "Image/Close"},
    {"StorePrompt", "Image/Cancel"},     {"RateDialog", "Image/NoThanks"},
};

// Presses the first shown, enabled button of the alternatives under the dialog.
void press(engine::GameObject& dialog, std::string_view buttons) {
  while (!buttons.empty()) {
    size_t bar = buttons.find('|');
    std::string path(buttons.substr(0, bar));
    // Cut off before the lookup, so that continue moves on to the next alternative; without a bar
    // nothing remains and the loop ends.
    buttons = bar == std::string_view::npos ? std::string_view() : buttons.substr(bar + 1);
    engine::GameObject* o = dialog.find(path);
    if (!o || !o->activeInHierarchy()) continue;
    // The first shown alternative ends the search even when disabled, so the win dialog ignores
    // the key while its stars and score are counted.
    if (auto* b = o->getComponent<engine::Button>(); b && b->interactable) b->click();
    return;
  }
}

}  // namespace

std::string_view BackButtonOf(std::string_view dialog) {
  for (const WayBack& w : kWaysBack)
    if (w.dialog == dialog) return w.button;
  // Empty means an unlisted name, which TopmostDialog uses to skip other children of the Canvas.
  return {};
}

bool AdCoversScreen(engine::Engine& e) {
  engine::GameObject* o = FindAny(e, "AdCanvas/AdOverlay");
  return o && o->activeInHierarchy();
}

engine::GameObject* TopmostDialog(engine::Engine& e) {
  engine::GameObject* canvas = FindAny(e, "Canvas");
  if (!canvas) return nullptr;
  // Later children draw over earlier ones: the last shown dialog is the one on top.
  auto& children = canvas->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (engine::GameObject* o = it->get(); o->activeSelf() && !BackButtonOf(o->name()).empty()) return o;
  return nullptr;
}

bool BackToTopmostDialog(engine::Engine& e) {
  engine::GameObject* top = TopmostDialog(e);
  if (!top) return false;
  press(*top, BackButtonOf(top->name()));
  // True even if no button was clicked: an open dialog still takes the key.
  return true;
}
