#include "fx/ClickOverUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"

void ClickOverUI::awake() {
  // A copy already on its way out (a second copy a kept one replaces) never becomes the instance.
  if (!gameObject()->isDestroying()) Instance = this;
}

void ClickOverUI::onDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  // Another live copy (the one kept across screens) takes over.
  gameObject()->engine().forEachObject([this](engine::GameObject& o) {
    if (Instance || o.isDestroying()) return;
    if (auto* other = o.getComponent<ClickOverUI>(); other && other != this) Instance = other;
  });
}

bool ClickOverUI::IsPointerOverUIObject(engine::Vec2 screenPosition) const {
  auto& e = gameObject()->engine();
  return !engine::UiRaycast::raycastAll(e, screenPosition, e.input().screenSize()).empty();
}

bool ClickOverUI::IsPointerOverUIObject(int fingerId) const {
  auto& e = gameObject()->engine();
  if (auto* ui = e.system<engine::UiSystem>()) return ui->isPointerOverUI(fingerId);
  if (fingerId >= 0 && fingerId != e.input().fingerId()) return false;
  return IsPointerOverUIObject(e.input().pointerPosition());
}

bool ClickOverUI::IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vec2 screenPosition) const {
  if (!canvas) return false;
  auto& e = gameObject()->engine();
  return !engine::UiRaycast::raycast(*canvas, screenPosition, e.input().screenSize()).empty();
}
