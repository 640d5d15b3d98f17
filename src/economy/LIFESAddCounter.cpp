/*
 * Drives the life refill and its label frame by frame. While startTimer is false, update() credits
 * the time away through CheckPassedTime(); once that leaves lives missing, it feeds elapsed
 * calendar seconds to TimeCount(). Both work on a copy of the class-wide profile and hand it back
 * through applyState().
 */
#include "economy/LIFESAddCounter.h"

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace {
LifeRefillState profileState() { return {InitScript::Lifes, InitScript::CapOfLife, InitScript::RestLifeTimer}; }

// Writes the clock back; lives that arrived go through the profile so they are stored.
void applyState(const LifeRefillState& s) {
  InitScript::RestLifeTimer = s.restTimer;
  // Only a gain is applied: 5 lives in the state against 3 in the profile adds 2, and a lower
  // count is ignored.
  int gained = s.lifes - InitScript::Lifes;
  if (gained <= 0) return;
  if (InitScript::Instance) InitScript::Instance->AddLife(gained);
  else InitScript::Lifes = s.lifes;
}
}  // namespace

void LIFESAddCounter::awake() { text = gameObject()->getComponent<engine::Text>(); }

void LIFESAddCounter::onEnable() { startTimer = false; }

void LIFESAddCounter::onDisable() {
  if (engine::Engine::hasCurrent()) InitScript::DateOfExit = LifeRefill::StampText(engine().calendar().utcNow());
}

void LIFESAddCounter::onApplicationPause(bool paused) {
  if (paused) InitScript::DateOfExit = LifeRefill::StampText(engine().calendar().utcNow());
  else startTimer = false;
}

bool LIFESAddCounter::CheckPassedTime() {
  if (InitScript::DateOfExit.empty()) InitScript::DateOfExit = LifeRefill::StampText(engine().calendar().utcNow());
  LifeRefillState s = profileState();
  bool ticking = LifeRefill::CreditAbsence(s, InitScript::SecondsSinceExit());
  // Refilling before applyState() raises Lifes to the cap, so the lives credited in s are not
  // added a second time.
  if (!ticking && InitScript::Instance) InitScript::Instance->RestoreLifes();
  applyState(s);
  return ticking;
}

void LIFESAddCounter::TimeCount(float tick) {
  LifeRefillState s = profileState();
  LifeRefill::TimeCount(s, tick);
  applyState(s);
}

void LIFESAddCounter::update() {
  int64_t now = engine().calendar().utcNow();
  if (!startTimer) {
    // Set before the absence is credited, so the next countdown step starts here and does not
    // count that time again.
    lastUtc_ = now;
    if (InitScript::Lifes < InitScript::CapOfLife) startTimer = CheckPassedTime();
  } else if (InitScript::Lifes >= InitScript::CapOfLife) {
    InitScript::RestLifeTimer = 0;
    startTimer = false;
  } else if (now > lastUtc_) {
    // Elapsed whole seconds, not frames: from 100 to 103 counts 3, and frames within one second
    // count nothing.
    TimeCount(float(now - lastUtc_));
    lastUtc_ = now;
  } else if (now < lastUtc_) {
    lastUtc_ = now;  // the clock went back: the countdown waits, it never grows
  }
  if (!text) return;
  LifeRefillState s = profileState();
  std::string shown = LifeRefill::Display(s);
  if (s.lifes < s.cap) InitScript::timeForReps = shown;
  if (text->text != shown) {
    text->setText(shown);
    engine().markDirty();
  }
}
