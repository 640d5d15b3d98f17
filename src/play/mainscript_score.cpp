// Score and combos: points go to the level's score and float up as numbers; a combo that ends sends
// the creatures away and resets the pots' multiplier.
#include <cmath>

#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/mainscript.h"

namespace {

// Seconds a floating number stays.
constexpr float kPopupLife = 1.0f;
// Times a combo that ended sends a creature away.
constexpr int kBugsSentAway = 2;

engine::Text* firstText(engine::GameObject* o) {
  if (auto* t = o->getComponent<engine::Text>()) return t;
  for (const auto& c : o->children())
    if (auto* t = firstText(c.get())) return t;
  return nullptr;
}

// About how wide a number's text stands, in canvas units.
float textWidth(const engine::Text& t) { return 0.6f * t.fontSize * static_cast<float>(t.text.size()); }

// Numbers that would run together stack: the new one (already placed and written) goes up above
// any number still shown where it stands.
void standClear(engine::GameObject& number, engine::RectTransform& rect, const engine::GameObject& layer) {
  const engine::Text* text = firstText(&number);
  if (!text) return;
  const float h = rect.sizeDelta.y * 0.8f;
  for (int pass = 0; pass < 8; ++pass) {
    bool moved = false;
    for (const auto& c : layer.children()) {
      engine::GameObject* other = c.get();
      if (other == &number || !other->activeSelf()) continue;
      const auto* r = other->getComponent<engine::RectTransform>();
      const engine::Text* t = firstText(other);
      if (!r || !t) continue;
      const engine::Vec2 q = r->anchoredPosition + other->localPosition().xy();
      const engine::Vec2 at = rect.anchoredPosition;
      if (std::abs(q.x - at.x) < (textWidth(*text) + textWidth(*t)) / 2 && std::abs(q.y - at.y) < h) {
        rect.anchoredPosition.y = q.y + h;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

engine::GameObject* mainscript::ShowFloatingNumber(const std::string& templatePath, int value, engine::Vec3 pos) {
  engine::Engine& e = engine();
  engine::SceneLoader* loader = engine::SceneLoader::of(e);
  if (!loader || templatePath.empty()) return nullptr;
  engine::GameObject* canvasScore = e.find("CanvasScore");
  engine::GameObject* o = loader->templates().instantiate(templatePath, canvasScore, pos);
  if (!o) return nullptr;
  o->setLocalRotation(0);
  o->setLocalScale({1, 1, 1});
  // On the interface the number stands where the world point appears on screen.
  auto* rect = o->getComponent<engine::RectTransform>();
  engine::Camera* cam = engine::Camera::main(e);
  engine::Canvas* canvas = canvasScore ? canvasScore->getComponentInParent<engine::Canvas>() : nullptr;
  if (rect && cam && canvas) {
    engine::Vec2 screen = e.input().screenSize();
    engine::Vec2 px = cam->worldToScreen({pos.x, pos.y}, screen);
    float f = canvas->scaleFactor(screen);
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {px.x / f, (screen.y - px.y) / f};
    o->setLocalPosition({0, 0, 0});
  }
  if (engine::Text* t = firstText(o)) t->setText(std::to_string(value));
  if (rect && canvasScore) standClear(*o, *rect, *canvasScore);
  e.destroy(o, kPopupLife);
  return o;
}

void mainscript::PopupScore(int value, engine::Vec3 pos) {
  score += value;
  ShowFloatingNumber(popupScore, value, pos);
}

void mainscript::PopupBonusScore(int value, engine::Vec3 pos) {
  score += value;
  ShowFloatingNumber(popupBonusScore, value, pos);
}

void mainscript::setComboCount(int v) {
  _ComboCount = v;
  if (v > 0) {
    if (creatorBall) creatorBall->CreateBug(lastBall, v);
    return;
  }
  DestroyBugs();
  if (FireEffect) FireEffect->setActive(false);
  doubleScore = 1;
}

void mainscript::DestroyBugs() {
  engine::GameObject* spiders = engine().find("Spiders");
  if (!spiders) return;
  for (int round = 0; round < kBugsSentAway; ++round) {
    std::vector<engine::GameObject*> bugs;
    for (const auto& holder : spiders->children())
      if (holder->childCount() > 0) bugs.push_back(holder->child(0));
    if (bugs.empty()) continue;
    engine::GameObject* chosen = bugs[engine().random().range(0, static_cast<int>(bugs.size()))];
    chosen->sendMessage("MoveOut");
  }
}
