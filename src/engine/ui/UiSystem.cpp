/*
 * Turns pointer presses and releases into button clicks. On frames where the pointer goes down or
 * up, beginFrame raycasts the interface and climbs from the front hit to a button. pressed_ holds
 * that button until the release, which must resolve to the same one to click; objectDestroyed
 * drops it if its object goes first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

namespace {
// One non-interactable group anywhere up the chain blocks the button, whatever nearer groups say.
bool groupsAllowInteraction(const GameObject* o) {
  for (; o; o = o->parent())
    if (auto* g = o->getComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}
}  // namespace

Button* UiSystem::buttonAbove(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    if (auto* b = o->getComponent<Button>()) return b;
    if (o->getComponent<Canvas>() && !o->parent()) break;
  }
  return nullptr;
}

Button* UiSystem::pressedButton() const { return static_cast<Button*>(pressed_.get()); }

bool UiSystem::isPointerOverUI(Vec2 p) const {
  return UiRaycast::hitsAny(engine_, p, engine_.input().screenSize());
}

bool UiSystem::isPointerOverUI(int fingerId) const {
  const Input& in = engine_.input();
  if (fingerId >= 0 && fingerId != in.fingerId()) return false;
  return isPointerOverUI(in.pointerPosition());
}

void UiSystem::beginFrame() {
  Input& in = engine_.input();
  if (!in.pointerDown() && !in.pointerUp()) return;
  Vec2 screen = in.screenSize();
  auto hits = UiRaycast::raycastAll(engine_, in.pointerPosition(), screen);
  if (in.pointerDown()) {
    // A press that arrives while a button is still held lets the old one go first.
    if (Button* old = pressedButton()) old->setPressed(false);
    pressed_ = nullptr;
    if (!hits.empty()) {
      // Set for any hit, so an element without a usable button still keeps the press from the
      // board.
      in.setPressConsumedByUI(true);
      Button* b = buttonAbove(hits.front());
      if (b && b->interactable && groupsAllowInteraction(b->gameObject())) {
        b->setPressed(true);
        pressed_ = Handle<Component>(b);
      }
      engine_.markDirty();
    }
  }
  // Not an else: a press and release within one frame run both blocks, so a quick tap still
  // clicks.
  if (in.pointerUp()) {
    Button* b = pressedButton();
    pressed_ = nullptr;
    if (b) {
      b->setPressed(false);
      engine_.markDirty();
      if (!hits.empty() && buttonAbove(hits.front()) == b && b->interactable && groupsAllowInteraction(b->gameObject())) {
        // Stamped before click(), so handlers already see clickedThisFrame() as true; b is not
        // touched afterwards, since a handler may destroy it.
        clickFrame_ = engine_.time().frameCount;
        b->click();
      }
    }
  }
}

void UiSystem::objectDestroyed(GameObject& object) {
  if (Button* b = pressedButton(); b && b->gameObject() == &object) pressed_ = nullptr;
}

}  // namespace engine
