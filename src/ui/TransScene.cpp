#include "ui/TransScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenMusic.h"

namespace {
// Canvas units of the reference screen the leaves slide across.
constexpr float kHalfWidth = 540;
// Longest wait for the next screen to load, in seconds, while the curtain stays closed.
constexpr float kLoadHold = 30;

void setX(engine::GameObject* o, float x) {
  if (!o) return;
  if (auto* rt = o->getComponent<engine::RectTransform>()) rt->anchoredPosition.x = x;
}

float widthOf(engine::GameObject* o) {
  auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
  return rt ? rt->sizeDelta.x : kHalfWidth;
}
}  // namespace

void TransScene::readFields(engine::FieldReader& r) {
  cover = r.object("cover");
  leftleaf = r.object("leftleaf");
  rightleaf = r.object("rightleaf");
  maskObj = r.object("maskObj");
  masedObj = r.object("masedObj");
  yt1 = r.object("yt1");
  yt2 = r.object("yt2");
  yt3 = r.object("yt3");
  yt4 = r.object("yt4");
  r.read("doorspeed", doorspeed);
  r.read("transtype", transtype);
  r.read("xoffsetrate", xoffsetrate);
  r.read("yoffsetrate", yoffsetrate);
}

void TransScene::Reset() {
  transing = false;
  toscenename = "map";
  LoadedDoneAction.clear();
}

void TransScene::TransToScene(const std::string& scenename) {
  if (transing) {
    engine::Log::info("[Trans] a change is running; '" + scenename + "' ignored");
    return;
  }
  transing = true;
  toscenename = scenename;
  engine::Engine::current().scenes().load("trans", engine::LoadMode::Additive);
}

void TransScene::start() {
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  engine().scenes().dontDestroyOnLoad(root);
  place(0);
  startRoutine(run());
}

std::vector<engine::GameObject*> TransScene::pieces() const {
  return {leftleaf, rightleaf, cover, maskObj, masedObj, yt1, yt2, yt3, yt4};
}

engine::Vec2 TransScene::cornerAt(int i, float closed) const {
  engine::GameObject* piece = corners()[i];
  auto* rt = piece ? piece->getComponent<engine::RectTransform>() : nullptr;
  engine::Vec2 size = rt ? rt->sizeDelta : engine::Vec2{kHalfWidth, kHalfWidth};
  engine::Vec2 canvas{2 * kHalfWidth, 2 * kHalfWidth};
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  if (auto* c = root->getComponent<engine::Canvas>()) canvas = c->size(engine::Engine::current().input().screenSize());
  float sx = i % 2 == 0 ? -1.0f : 1.0f, sy = i < 2 ? 1.0f : -1.0f;
  engine::Vec2 in{sx * xoffsetrate * size.x, sy * yoffsetrate * size.y};
  engine::Vec2 out{sx * (canvas.x + size.x) / 2, sy * (canvas.y + size.y) / 2};
  return {out.x + (in.x - out.x) * closed, out.y + (in.y - out.y) * closed};
}

void TransScene::place(float closed) {
  for (auto* o : pieces())
    if (o) o->setActive(false);
  if (transtype == 0) {
    // The leaves rest where they meet; their local x moves them off the screen when open.
    float lw = widthOf(leftleaf), rw = widthOf(rightleaf);
    setX(leftleaf, -lw / 2);
    setX(rightleaf, rw / 2);
    if (leftleaf) leftleaf->setLocalPosition({-lw * (1 - closed), 0, 0});
    if (rightleaf) rightleaf->setLocalPosition({rw * (1 - closed), 0, 0});
    for (auto* o : {leftleaf, rightleaf})
      if (o) o->setActive(true);
  } else if (transtype == 1) {
    // The iris: a hole that shrinks to nothing; the cover behind closes what is left of it.
    float k = kIrisOpenScale * (1 - closed);
    if (maskObj) {
      maskObj->setLocalScale({k, k, k});
      maskObj->setActive(true);
    }
    if (masedObj) masedObj->setActive(closed >= 1);
  } else {
    // The corner pieces rest where they meet; their local offset takes them out past their corners.
    std::vector<engine::GameObject*> cs = corners();
    for (int i = 0; i < 4; ++i) {
      if (!cs[i]) continue;
      engine::Vec2 in = cornerAt(i, 1), at = cornerAt(i, closed);
      if (auto* rt = cs[i]->getComponent<engine::RectTransform>()) rt->anchoredPosition = in;
      cs[i]->setLocalPosition({at.x - in.x, at.y - in.y, 0});
      cs[i]->setActive(true);
    }
  }
  engine().markDirty();
}

void TransScene::animate(float closed) {
  engine::TweenManager& t = engine().tweens();
  for (auto* o : pieces())
    if (o) t.kill(o);
  if (transtype == 0) {
    if (leftleaf) t.moveAxis(leftleaf, 0, -widthOf(leftleaf) * (1 - closed), doorspeed, true).setRealTime();
    if (rightleaf) t.moveAxis(rightleaf, 0, widthOf(rightleaf) * (1 - closed), doorspeed, true).setRealTime();
  } else if (transtype == 1) {
    if (masedObj && closed < 1) masedObj->setActive(false);
    if (maskObj) {
      float k = kIrisOpenScale * (1 - closed);
      engine::Tween& tw = t.scale(maskObj, {k, k, k}, doorspeed).setEase(engine::Ease::InOutQuad).setRealTime();
      if (closed >= 1 && masedObj) {
        engine::Handle<engine::GameObject> h(masedObj);
        tw.onComplete([h] {
          if (h) h->setActive(true);
        });
      }
    }
  } else {
    std::vector<engine::GameObject*> cs = corners();
    for (int i = 0; i < 4; ++i) {
      if (!cs[i]) continue;
      engine::Vec2 in = cornerAt(i, 1), at = cornerAt(i, closed);
      t.moveLocal(cs[i], {at.x - in.x, at.y - in.y, 0}, doorspeed).setRealTime();
    }
  }
}

bool TransScene::moving() {
  engine::TweenManager& t = engine().tweens();
  for (auto* o : pieces())
    if (o && t.isTweening(o)) return true;
  return false;
}

engine::Routine TransScene::run() {
  engine::Engine& e = engine();
  std::string from = e.scenes().activeSceneName();
  animate(1);
  auto closedNow = [this] { return !moving(); };
  co_await engine::waitUntil(closedNow);
  // While the next screen loads, a still tween holds the curtain, so the change reads as running.
  engine::GameObject* holder = leftleaf ? leftleaf : cover;
  if (holder) e.tweens().moveAxis(holder, 1, 0, kLoadHold, true).setRealTime();
  if (ScreenMusic::Instance) ScreenMusic::Instance->Stop();
  engine::AsyncLoad load = e.scenes().loadAsync(toscenename, engine::LoadMode::Single);
  auto loaded = [load] { return load.isDone() || load.failed(); };
  co_await engine::waitUntil(loaded);
  // A level left from its pause menu stood still under the curtain; the next screen runs.
  if (!load.failed()) e.time().timeScale = 1;
  if (load.failed()) {
    engine::Log::error("[Trans] the screen '" + toscenename + "' did not load; staying on '" + from + "'");
    // The screens stay; only the curtain's own scene goes, so the player's screen is the active one.
    if (e.scenes().find("trans")) e.scenes().unload("trans");
  }
  animate(0);
  auto openNow = [this] { return !moving(); };
  co_await engine::waitUntil(openNow);
  for (auto* o : pieces())
    if (o) o->setActive(false);
  transing = false;
  LoadedDoneAction.raise({});
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  e.destroy(root);
}
