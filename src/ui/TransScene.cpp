#include "ui/TransScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// Canvas units of the reference screen the leaves slide across.
constexpr float kHalfWidth = 540;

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
  closed = std::clamp(closed, 0.0f, 1.0f);
  if (transtype == 0) {
    float lw = widthOf(leftleaf), rw = widthOf(rightleaf);
    // Open: just outside the screen; closed: meeting in the middle.
    setX(leftleaf, -kHalfWidth - lw / 2 + closed * lw);
    setX(rightleaf, kHalfWidth + rw / 2 - closed * rw);
    for (auto* o : {leftleaf, rightleaf})
      if (o) o->setActive(closed > 0);
    if (cover) cover->setActive(false);
  } else if (cover) {
    cover->setActive(closed > 0);
    if (auto* img = cover->getComponent<engine::Image>()) img->color.a = closed;
  }
  engine().markDirty();
}

engine::Routine TransScene::run() {
  engine::Engine& e = engine();
  std::string from = e.scenes().activeSceneName();
  for (float t = 0; t < doorspeed; t += e.time().deltaTime) {
    place(t / doorspeed);
    co_await engine::nextFrame();
  }
  place(1);
  engine::AsyncLoad load = e.scenes().loadAsync(toscenename, engine::LoadMode::Single);
  auto loaded = [load] { return load.isDone() || load.failed(); };
  co_await engine::waitUntil(loaded);
  if (load.failed()) engine::Log::error("[Trans] the screen '" + toscenename + "' did not load; staying on '" + from + "'");
  co_await engine::nextFrame();
  for (float t = 0; t < doorspeed; t += e.time().deltaTime) {
    place(1 - t / doorspeed);
    co_await engine::nextFrame();
  }
  place(0);
  transing = false;
  LoadedDoneAction.raise({});
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  e.destroy(root);
}
