#include "ui/TransScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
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
  r.read("doorspeed", doorspeed);
  r.read("transtype", transtype);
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

void TransScene::place(float closed) {
  // The leaves rest where they meet; their local x moves them off the screen when open.
  if (transtype == 0) {
    float lw = widthOf(leftleaf), rw = widthOf(rightleaf);
    setX(leftleaf, -lw / 2);
    setX(rightleaf, rw / 2);
    if (leftleaf) leftleaf->setLocalPosition({-lw * (1 - closed), 0, 0});
    if (rightleaf) rightleaf->setLocalPosition({rw * (1 - closed), 0, 0});
    for (auto* o : {leftleaf, rightleaf})
      if (o) o->setActive(true);
    if (cover) cover->setActive(false);
  } else if (cover) {
    cover->setActive(true);
    if (auto* img = cover->getComponent<engine::Image>()) img->color.a = closed;
  }
  engine().markDirty();
}

void TransScene::animate(float closed) {
  engine::TweenManager& t = engine().tweens();
  for (auto* o : {leftleaf, rightleaf, cover})
    if (o) t.kill(o);
  if (transtype == 0) {
    if (leftleaf) t.moveAxis(leftleaf, 0, -widthOf(leftleaf) * (1 - closed), doorspeed, true);
    if (rightleaf) t.moveAxis(rightleaf, 0, widthOf(rightleaf) * (1 - closed), doorspeed, true);
  } else if (cover) {
    t.fade(cover, closed, doorspeed);
  }
}

bool TransScene::moving() {
  engine::TweenManager& t = engine().tweens();
  for (auto* o : {leftleaf, rightleaf, cover})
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
  if (holder) e.tweens().moveAxis(holder, 1, 0, kLoadHold, true);
  if (ScreenMusic::Instance) ScreenMusic::Instance->Stop();
  engine::AsyncLoad load = e.scenes().loadAsync(toscenename, engine::LoadMode::Single);
  auto loaded = [load] { return load.isDone() || load.failed(); };
  co_await engine::waitUntil(loaded);
  if (load.failed()) {
    engine::Log::error("[Trans] the screen '" + toscenename + "' did not load; staying on '" + from + "'");
    // The screens stay; only the curtain's own scene goes, so the player's screen is the active one.
    if (e.scenes().find("trans")) e.scenes().unload("trans");
  }
  animate(0);
  auto openNow = [this] { return !moving(); };
  co_await engine::waitUntil(openNow);
  for (auto* o : {leftleaf, rightleaf, cover})
    if (o) o->setActive(false);
  transing = false;
  LoadedDoneAction.raise({});
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  e.destroy(root);
}
