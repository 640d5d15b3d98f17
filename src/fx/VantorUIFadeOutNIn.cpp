/*
 * Each run cancels the one before it, then a routine sets the starting alpha and creates one
 * real-time tween per graphic in the object's tree. tweens_ keeps their numbers so the next run
 * can kill them, and fadeEnds_ holds the end time that Fading compares with the clock.
 */
#include "fx/VantorUIFadeOutNIn.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void eachGraphic(engine::GameObject& o, const std::function<void(engine::GameObject&, engine::Graphic&)>& fn) {
  for (auto* g : o.getComponents<engine::Image>()) fn(o, *g);
  for (auto* g : o.getComponents<engine::Text>()) fn(o, *g);
  for (auto& child : o.children()) eachGraphic(*child, fn);
}

}  // namespace

void VantorUIFadeOutNIn::readFields(engine::FieldReader& r) {
  fadeType = r.choose("FadeType", fadeType,
                      {{"FadeIn", FadeType::FadeIn}, {"FadeOut", FadeType::FadeOut}, {"Fade0To1to0", FadeType::Fade0To1to0}});
  r.read("TimeDuration", TimeDuration);
  r.read("TimeStayAt1", TimeStayAt1);
}

void VantorUIFadeOutNIn::start() { Run(); }

// The first showing comes before start, which runs the fade itself.
void VantorUIFadeOutNIn::onEnable() {
  if (started()) Run();
}

void VantorUIFadeOutNIn::Run() {
  // The routine has to stop as well as the tweens: one still waiting in Fade0To1to0 would
  // otherwise start its fade to 0 in the middle of the new run.
  stopAllRoutines();
  for (int n : tweens_) engine().tweens().kill(n);
  tweens_.clear();
  fadeEnds_ = -1;
  startRoutine(Fade());
}

bool VantorUIFadeOutNIn::Fading() const {
  // The small margin counts a fade as over at its end time even if rounding leaves the clock a
  // hair short.
  return gameObject()->activeInHierarchy() && engine().time().unscaledTime + 1e-9 < fadeEnds_;
}

void VantorUIFadeOutNIn::SetAll(float alpha) {
  eachGraphic(*gameObject(), [&](engine::GameObject&, engine::Graphic& g) { g.color.a = alpha; });
  engine().markDirty();
}

void VantorUIFadeOutNIn::FadeAll(float alpha) {
  engine::TweenManager& tw = engine().tweens();
  fadeEnds_ = engine().time().unscaledTime + TimeDuration;
  eachGraphic(*gameObject(), [&](engine::GameObject&, engine::Graphic& g) {
    // The tween may outlive the graphic, so the setter looks it up through the handle and does
    // nothing once it is gone.
    engine::Handle<engine::Graphic> h(&g);
    float from = g.color.a;
    auto set = [h](float a) {
      if (auto* live = h.get()) live->color.a = a;
    };
    tweens_.push_back(tw.value(from, alpha, TimeDuration, set).setRealTime().number());
  });
}

engine::Routine VantorUIFadeOutNIn::Fade() {
  switch (fadeType) {
    case FadeType::FadeIn:
      SetAll(0);
      FadeAll(1);
      break;
    case FadeType::FadeOut:
      FadeAll(0);
      break;
    case FadeType::Fade0To1to0:
      SetAll(0);
      FadeAll(1);
      // The wait counts from the start of the fade in: with 4 and 4 seconds, the fade back starts
      // at 8 and ends at 12.
      co_await engine::waitReal(TimeDuration + TimeStayAt1);
      FadeAll(0);
      break;
  }
}
