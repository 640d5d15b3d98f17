/*
 * Plays the coin flight as a routine that starts whenever the object is enabled. startFly stores
 * the amount and switches the object on, onEnable starts fly, and fly measures both ends, resets
 * the coins, sends them off with tweens and switches the object off again. Both ends are measured
 * with the same scale, so their difference serves as the coins' local movement.
 */
#include "ui/bonus/AddCoins.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/EffectRandom.h"
#include "play/GameObjects.h"

namespace {
// The centre of an element on the screen, in canvas units (pixels / sf) with y up.
engine::Vec2 centre(engine::GameObject* o, float sf) {
  auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
  if (!rt) return {};
  engine::Rect r = rt->screenRect();
  // The sign of y is turned: a rect at (100, 200), 40 wide and 20 high, with sf 2 gives (60,
  // -105).
  return {(r.x + r.w / 2) / sf, -(r.y + r.h / 2) / sf};
}

// Screen pixels per canvas unit, read off an element's own laid-out size.
float scaleOf(engine::GameObject* o) {
  auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
  // 200 pixels for a sizeDelta.x of 100 gives 2. A missing or zero-width element gives 1, which
  // also keeps centre from dividing by zero.
  return rt && rt->sizeDelta.x > 0 && rt->screenRect().w > 0 ? rt->screenRect().w / rt->sizeDelta.x : 1.0f;
}
}  // namespace

void AddCoins::readFields(engine::FieldReader& r) {
  allFlyCoins = r.objects("allFlyCoins");
  targetObject = r.object("targetObject");
  oldPosObj = r.object("oldPosObj");
  coinText = r.object("coinText");
  r.read("targetPath", targetPath);
  r.read("to_add", to_add);
  r.read("ball_get", ball_get);
  r.read("flycoinflag", flycoinflag);
}

void AddCoins::startFly(int coinnum) {
  to_add = coinnum;
  // An object that is already on is switched off first, since setActive(true) alone would be no
  // change and onEnable would not start a new flight.
  if (gameObject()->activeSelf()) gameObject()->setActive(false);
  gameObject()->setActive(true);
}

void AddCoins::onEnable() { startRoutine(fly()); }

engine::Routine AddCoins::fly() {
  engine::Engine& e = engine();
  co_await engine::nextFrame();  // the layout has placed both ends
  if (!targetObject) targetObject = FindAny(e, targetPath);
  float sf = scaleOf(oldPosObj);
  destPos = centre(targetObject, sf);
  srcPos = centre(oldPosObj, sf);
  engine::Log::debug("[DESTPOS]" + std::to_string(destPos.x) + "," + std::to_string(destPos.y));
  engine::Log::debug("[SRCPOS]" + std::to_string(srcPos.x) + "," + std::to_string(srcPos.y));
  auto setText = [&](const std::string& s) {
    if (auto* t = coinText ? coinText->getComponent<engine::Text>() : nullptr) t->setText(s);
  };
  for (engine::GameObject* c : allFlyCoins) {
    c->setLocalPosition({0, 0, 0});
    c->setLocalScale({1, 1, 1});
    c->setActive(true);
  }
  if (!flycoinflag) {
    setText("x " + std::to_string(ball_get));
    co_await engine::wait(0.5);
    gameObject()->setActive(false);
    co_return;
  }
  // With ten images a reward of 25 sends ten coins and a negative one sends none; the text still
  // shows the full amount.
  int n = std::clamp(to_add, 0, int(allFlyCoins.size()));
  for (size_t i = size_t(n); i < allFlyCoins.size(); ++i) allFlyCoins[i]->setActive(false);
  setText("x " + std::to_string(to_add));
  co_await engine::wait(0.1);
  engine::Random random = EffectRandom(*gameObject());
  for (int i = 0; i < n; ++i) {
    engine::GameObject* c = allFlyCoins[size_t(i)];
    float d = random.value();
    // Short draws are lengthened so that a coin does not jump across: 0.1 becomes 0.4 seconds.
    if (d < 0.3f) d += 0.3f;
    e.tweens().moveAxis(c, 1, destPos.y - srcPos.y, d, true).setEase(engine::Ease::InBack);
    e.tweens().moveAxis(c, 0, destPos.x - srcPos.x, d, true).setEase(engine::Ease::OutSine);
    // The callback outlives this loop pass, so it holds c by value.
    e.tweens().scale(c, {0.6f, 0.6f, 1}, d).setEase(engine::Ease::OutSine).onComplete([&e, c] {
      e.tweens().scale(c, {0, 0, 1}, 0.1f);
    });
  }
  co_await engine::wait(1.2);
  gameObject()->setActive(false);
}
