#include "fx/ClickOverUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"

void ClickOverUI::awake() { Instance = this; }

void ClickOverUI::onDestroy() {
  if (Instance == this) Instance = nullptr;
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
