/*
 * Finds objects by path under the screen's "Canvas" and copes with absent ones: a text is silently
 * skipped, a dialog is logged. PayCoins falls back on ShowDialog to open the coin shop.
 */
#include "ui/Dialogs.h"

#include <string>

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/GameObjects.h"

void SetChildText(engine::GameObject* root, std::string_view path, const std::string& text) {
  engine::GameObject* o = root ? root->find(path) : nullptr;
  if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

bool ShowDialog(engine::Engine& e, std::string_view name, bool on) {
  std::string path = "Canvas/" + std::string(name);
  if (SetActiveAt(e, path, on)) return true;
  engine::Log::warning("[Dialog] the screen \"" + e.scenes().activeSceneName() + "\" has no dialog \"" +
                       std::string(name) + "\": skipped");
  return false;
}

bool PayCoins(engine::Engine& e, int price, std::string_view what) {
  InitScript* profile = InitScript::Instance;
  // The checks run left to right, so SpendGems is reached only with a profile, a non-negative
  // price and enough coins; if it refuses, the shop still opens.
  if (price >= 0 && profile && price <= InitScript::Gems && profile->SpendGems(price)) return true;
  engine::Log::debug("[Coins] " + std::string(what) + " costs " + std::to_string(price) + " coins, " +
                    std::to_string(InitScript::Gems) + " owned: to the coin shop");
  SetActiveAt(e, "Canvas/MenuSettings", false);
  ShowDialog(e, "GemsShop");
  return false;
}

engine::GameObject* ShownTutorialCloser(engine::Engine& e) {
  engine::GameObject* canvas = FindAny(e, "Canvas");
  if (!canvas) return nullptr;
  // Later children draw over earlier ones: the last shown tutorial is the one on top.
  auto& children = canvas->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::GameObject* o = it->get();
    if (!o->activeSelf()) continue;
    const std::string& name = o->name();
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    if (name.rfind("YinDao", 0) == 0) return o;
    if (name != "Tutorial") continue;
    for (auto& child : o->children()) {
      if (!child->activeSelf()) continue;
      if (engine::GameObject* close = child->find("Image/Close")) return close;
      // A page without "Image/Close" is returned whole as its own closer. A "Tutorial" with no
      // active child returns nothing here, and the search goes on to the dialogs beneath it.
      return child.get();
    }
  }
  return nullptr;
}
