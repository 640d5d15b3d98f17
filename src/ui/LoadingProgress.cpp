/*
 * Drives an image's fill in one of two ways: a routine that plays a fake fill and then loads the
 * menu, or one that moves from the shown value to a requested one. Both write through show(), so
 * curprogress is the value last displayed.
 */
#include "ui/LoadingProgress.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "ui/FakeFill.h"

namespace {
// Time a SetProgress takes to reach its value, in seconds.
constexpr float kMoveTime = 0.1f;
}  // namespace

void LoadingProgress::readFields(engine::FieldReader& r) {
  r.read("timeToComplete", timeToComplete);
  r.read("ingame", ingame);
  r.read("insplash", insplash);
}

void LoadingProgress::start() {
  show(curprogress);
  if (!ingame) startRoutine(fakeThenMenu());
}

void LoadingProgress::show(float value) {
  curprogress = value;
  if (auto* img = gameObject()->getComponent<engine::Image>()) img->fillAmount = value < 1 ? value : 1;
  engine().markDirty();
}

void LoadingProgress::SetProgress(float p) {
  if (p == curprogress) return;
  // Ends the earlier move first, otherwise two routines would write the fill in the same frames.
  stopRoutine(moving_);
  moving_ = startRoutine(towards(p));
}

engine::Routine LoadingProgress::towards(float p) {
  engine::Engine& e = engine();
  // From 0.2 to 0.7 the rate is 5 per second, so a 0.02 s frame adds 0.1.
  float rate = (p - curprogress) / kMoveTime;
  bool up = rate > 0;
  while (true) {
    float next = curprogress + rate * e.time().deltaTime;
    if (up ? next >= p : next <= p) break;
    show(next);
    co_await engine::nextFrame();
  }
  show(p);
}

engine::Routine LoadingProgress::fakeThenMenu() {
  engine::Engine& e = engine();
  FakeFill fill(e.random(), static_cast<float>(timeToComplete), 0);
  while (!fill.done()) {
    show(fill.step(e.time().deltaTime));
    co_await engine::nextFrame();
  }
  co_await engine::nextFrame();
  e.scenes().load("menu");
}
