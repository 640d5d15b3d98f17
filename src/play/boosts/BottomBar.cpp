#include "play/boosts/BottomBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "fx/SoundBase.h"
#include "board/BallCreator.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/boosts/BoostShop.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/BoostState.h"
#include "play/mainscript.h"

void BottomBar::readFields(engine::FieldReader& r) {
  slots = r.objects("slots");
  AddTenBall = r.object("AddTenBall");
  r.read("slotX", slotX);
  r.read("slotY", slotY);
}

std::vector<int> BottomBar::ShownSlots(const std::array<bool, 6>& offered, int featured) {
  std::array<bool, kSlots> on = offered;
  if (std::count(on.begin(), on.end(), true) < 4) on = {true, true, true, true, false, false};
  if (featured >= 0 && featured < kSlots) on[static_cast<size_t>(featured)] = true;
  std::vector<int> shown;
  for (int k = 0; k < kSlots; ++k)
    if (on[static_cast<size_t>(k)]) shown.push_back(k);
  return shown;
}

void BottomBar::Feature(BoostType type) {
  featured_ = static_cast<int>(type);
  featuredLevel_ = PlayedLevel();
  layout();
}

void BottomBar::update() {
  if (!GamePlay::Instance || GamePlay::GameStatus() == GameState::BlockedGame) return;
  if (laidOutLevel_ != PlayedLevel()) layout();
  clearLauncherBalls();
  // The counts live in the preference store: they are read again only when a stored value changed.
  const engine::Prefs& prefs = engine::Prefs::global();
  if (&prefs == countsFrom_ && prefs.changes() == countsAt_ && countsLevel_ == laidOutLevel_) return;
  countsFrom_ = &prefs;
  countsAt_ = prefs.changes();
  countsLevel_ = laidOutLevel_;
  for (size_t k = 0; k < slots.size(); ++k)
    if (BoostState* s = slots[k] ? slots[k]->getComponent<BoostState>() : nullptr)
      s->SetCount(BoostCount(static_cast<BoostType>(k)));
}

void BottomBar::layout() {
  laidOutLevel_ = PlayedLevel();
  std::array<bool, kSlots> offered{};
  for (int k = 0; k < kSlots; ++k) offered[static_cast<size_t>(k)] = LevelData::boosts[static_cast<size_t>(k)];
  shown_ = ShownSlots(offered, featuredLevel_ == laidOutLevel_ ? featured_ : -1);
  const std::vector<int>& shown = shown_;
  for (engine::GameObject* s : slots)
    if (s) s->setActive(false);
  const size_t places = std::min(slotX.size(), slotY.size());
  const size_t first = places > shown.size() ? places - shown.size() : 0;
  for (size_t j = 0; j < shown.size(); ++j) {
    engine::GameObject* slot = shown[j] < static_cast<int>(slots.size()) ? slots[shown[j]] : nullptr;
    if (!slot) continue;
    slot->setActive(true);
    if (auto* rect = slot->getComponent<engine::RectTransform>(); rect && first + j < places)
      rect->anchoredPosition = {slotX[first + j], slotY[first + j] + lift_};
    // Slots open by kind: the aim at level 8, the switch at 10, the colour ball at 12, all at 14.
    if (BoostState* s = slot->getComponent<BoostState>()) s->SetLock(BoostState::SlotLocked(PlayedLevel(), shown[j]));
  }
  if (AddTenBall) AddTenBall->setActive(true);
}

void BottomBar::clearLauncherBalls() {
  engine::Engine& e = engine();
  mainscript* m = mainscript::Instance;
  const engine::Camera* cam = engine::Camera::main(e);
  if (shown_.empty() || !m || !m->boxSecond || !cam) return;
  const size_t kind = static_cast<size_t>(shown_.front());
  engine::GameObject* slot = kind < slots.size() ? slots[kind] : nullptr;
  auto* rect = slot ? slot->getComponent<engine::RectTransform>() : nullptr;
  if (!rect || rect->sizeDelta.y <= 0) return;
  // Screen y grows downwards, the row's units upwards. The row's bottom edge at its resting place
  // must stay a little above the next ball's top (a tall screen puts the launcher higher). That
  // depends only on the screen, the shown row and where the next ball shows (the banner moves the
  // view), so the row is laid out again only when one of them changed.
  const engine::Vec2 screen = e.input().screenSize();
  const float radius = BallCreator::ballradius / 2 / cam->unitsPerPixel(screen);
  const float limit = cam->worldToScreen(m->boxSecond->position().xy(), screen).y - 1.25f * radius;
  if (screen == liftScreen_ && limit == liftLimit_ && liftLevel_ == laidOutLevel_) return;
  const engine::Rect r = engine::CanvasLayout::screenRectOf(*slot, screen);
  if (r.h <= 0) return;
  liftScreen_ = screen;
  liftLimit_ = limit;
  liftLevel_ = laidOutLevel_;
  const float unitsPerPixel = rect->sizeDelta.y / r.h;
  const float restingBottom = r.y + r.h + lift_ / unitsPerPixel;
  const float lift = std::max(0.0f, (restingBottom - limit) * unitsPerPixel);
  if (std::abs(lift - lift_) < 0.5f) return;
  for (int k : shown_)
    if (auto* sr = slots[static_cast<size_t>(k)] ? slots[static_cast<size_t>(k)]->getComponent<engine::RectTransform>() : nullptr)
      sr->anchoredPosition.y += lift - lift_;
  lift_ = lift;
  e.markDirty();
}

namespace {
bool within(const engine::GameObject* a, const engine::GameObject* b) {
  for (; a; a = a->parent())
    if (a == b) return true;
  return false;
}
}  // namespace

bool BottomBar::TappedThrough(BoostType type) {
  engine::Engine& e = engine();
  const engine::Input& in = e.input();
  if (!in.pointerUp()) return false;  // not a finger: a tutorial or a key spends as it is asked
  const size_t k = static_cast<size_t>(type);
  engine::GameObject* slot = type == BoostType::AddBallsBoost ? AddTenBall : k < slots.size() ? slots[k] : nullptr;
  std::vector<engine::GameObject*> hits = engine::UiRaycast::raycastAll(e, in.pointerPosition(), in.screenSize());
  return !slot || hits.empty() || !within(hits.front(), slot);
}

void BottomBar::Boost(const std::string& kind) {
  if (GamePlay::GameStatus() != GameState::Playing) return;
  std::optional<BoostType> type = BoostFromName(kind);
  if (!type) {
    engine::Log::warning("[Boost] the bar has no boost named \"" + kind + "\"");
    return;
  }
  if (TappedThrough(*type)) {
    engine::Log::debug("[Boost] " + kind + ": the finger is over another element, nothing spent");
    return;
  }
  if (SoundBase* s = SoundBase::Instance) s->PlayTap();
  if (BoostCount(*type) <= 0) {
    BoostShop::Show(engine(), *type);
    return;
  }
  SpendBoost(*type);
}
