#include "tutorial/LevelTutorial.h"

#include "board/BallCreator.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"
#include "play/GameObjects.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/BottomBar.h"
#include "play/mainscript.h"
#include "tutorial/TutorialTable.h"

namespace {

// Where the entry points, in screen pixels (y down); false when the screen lacks the thing.
bool pointedScreenPoint(engine::Engine& e, const TutorialEntry& t, engine::Vec2& out) {
  const engine::Vec2 screen = e.input().screenSize();
  const engine::Camera* cam = engine::Camera::main(e);
  switch (t.place) {
    case TutorialEntry::Place::Cell: {
      BallCreator* creator = BallCreator::Instance;
      if (!creator || !cam) return false;
      engine::GameObject* square = creator->GetSquare(t.row, t.col);
      engine::Vec3 p = square ? square->position() : creator->posByYX(t.row, t.col);
      if (t.rowOffset) p.y -= BallCreator::cuowei;
      out = cam->worldToScreen(p.xy(), screen);
      return true;
    }
    case TutorialEntry::Place::SecondBall: {
      mainscript* m = mainscript::Instance;
      if (!m || !m->boxSecond || !cam) return false;
      out = cam->worldToScreen(m->boxSecond->position().xy(), screen);
      return true;
    }
    case TutorialEntry::Place::Slot: {
      engine::GameObject* barObject = FindAny(e, "Canvas/BottomBar");
      BottomBar* bar = barObject ? barObject->getComponent<BottomBar>() : nullptr;
      if (!bar) return false;
      // A tutorial that names its boost points at that boost's slot, which the bar then shows.
      if (t.boost) bar->Feature(*t.boost);
      const std::vector<int>& shown = bar->Shown();
      if (!t.boost && t.slot >= static_cast<int>(shown.size())) return false;
      int kind = t.boost ? static_cast<int>(*t.boost) : shown[t.slot];
      if (kind < 0 || kind >= static_cast<int>(bar->slots.size()) || !bar->slots[kind]) return false;
      engine::Rect r = engine::CanvasLayout::screenRectOf(*bar->slots[kind], screen);
      if (r.w <= 0) return false;
      out = r.center();
      return true;
    }
    case TutorialEntry::Place::Nothing: break;
  }
  return false;
}
}  // namespace

bool PlaysBuiltInLevel() { return !BallCreator::levelTextOverride; }

bool GiveFreeBoostOnce(const TutorialEntry& t) {
  if (!t.boost || t.flag.empty()) return false;
  engine::Prefs& prefs = engine::Prefs::global();
  if (prefs.getInt(t.flag, 0) != 0) return false;
  const std::string key(BoostName(*t.boost));
  prefs.setInt(t.flag, 1);
  prefs.setInt(key, std::max(0, BoostCount(*t.boost)) + 1);
  if (!prefs.save() && prefs.isPersistent()) engine::Log::warning("[Tutorial] the free " + key + " could not be saved yet");
  if (InitScript* profile = InitScript::Instance) profile->ReloadBoosts();
  engine::Log::debug("[Tutorial] free " + key + " for " + t.dialog);
  return true;
}

void PlaceTutorialPointer(engine::Engine& e, const TutorialEntry& t, engine::GameObject& dialog) {
  engine::GameObject* pointer = t.pointerName().empty() ? nullptr : dialog.find(t.pointerName());
  if (!pointer) return;
  if (t.pointer == TutorialEntry::Pointer::Hidden) {
    pointer->setActive(false);
    return;
  }
  engine::Vec2 at;
  engine::GameObject* canvasObject = FindAny(e, "Canvas");
  auto* canvas = canvasObject ? canvasObject->getComponent<engine::Canvas>() : nullptr;
  auto* rect = pointer->getComponent<engine::RectTransform>();
  if (!canvas || !rect || !pointedScreenPoint(e, t, at)) {
    engine::Log::debug("[Tutorial] " + t.dialog + ": nothing to point at, pointer hidden");
    pointer->setActive(false);
    return;
  }
  // The dialog covers the whole canvas: the pointer is anchored to its lower left corner.
  const engine::Vec2 screen = e.input().screenSize();
  const float f = canvas->scaleFactor(screen);
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = {at.x / f, (screen.y - at.y) / f};
  pointer->setActive(true);
}

namespace {

constexpr float kPanelGap = 10;  // canvas units between the help page and the dialog's panel above it

// With the level's help page open as well, the dialog's panel sits just above the page, clear of it
// (both are placed from the middle of the screen).
void keepPanelOffHelpPage(engine::Engine& e, engine::GameObject& dialog) {
  engine::GameObject* page = FindAny(e, "Canvas/Tutorial/Page/Image");
  engine::GameObject* panel = dialog.find("Panel");
  if (!page || !panel || !page->activeInHierarchy()) return;
  auto* pr = page->getComponent<engine::RectTransform>();
  auto* r = panel->getComponent<engine::RectTransform>();
  if (!pr || !r) return;
  r->anchoredPosition.y = pr->anchoredPosition.y + pr->sizeDelta.y / 2 + kPanelGap + r->sizeDelta.y / 2;
}

}  // namespace

bool OpenLevelTutorial(engine::Engine& e, int level) {
  engine::SceneLoader* loader = engine::SceneLoader::of(e);
  if (!loader || !PlaysBuiltInLevel()) return false;
  const TutorialEntry* t = TutorialTable::game(loader->assetsDir()).find(level);
  if (!t) return false;
  engine::GameObject* dialog = FindAny(e, "Canvas/" + t->dialog);
  if (!dialog) {
    engine::Log::warning("[Tutorial] the game screen has no \"" + t->dialog + "\": level " + std::to_string(level) +
                         " opens without its tutorial");
    return false;
  }
  // The boost is given before the dialog shows, so closing the dialog can spend it at once.
  GiveFreeBoostOnce(*t);
  // A dialog inside the help object: shown first, so the help object, when it opens, keeps to it.
  dialog->setActive(true);
  if (engine::GameObject* parent = dialog->parent(); parent && !parent->activeSelf() && parent->name() != "Canvas")
    parent->setActive(true);
  PlaceTutorialPointer(e, *t, *dialog);
  keepPanelOffHelpPage(e, *dialog);
  return true;
}
