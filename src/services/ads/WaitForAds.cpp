/*
 * Shows a turning wheel for a random time and then asks AdManager for an interstitial. Show draws
 * the time once and uses it for both the rotation and the wait, so the two end together.
 */
#include "services/ads/WaitForAds.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "fx/EffectRandom.h"
#include "services/ads/AdManager.h"

void WaitForAds::readFields(engine::FieldReader& r) {
  Background = r.object("Background");
  Loading = r.object("Loading");
  r.read("waitTime", waitTime);
}

void WaitForAds::Show() {
  if (Loading) Loading->setActive(true);
  if (Background) Background->setActive(true);
  // The wheel's own draw: the game's random source stays untouched.
  engine::Random random = EffectRandom(*gameObject());
  const float k = random.value() + 0.5f;
  const float seconds = k * waitTime;
  // The angle grows with the time, so the speed stays at one turn per second: k = 1 with waitTime
  // 2 gives 720 degrees in 2 seconds.
  if (Loading) engine().tweens().rotate(Loading, Loading->localRotation() - k * waitTime * 360, seconds);
  startRoutine(wait(seconds));
}

engine::Routine WaitForAds::wait(float seconds) {
  co_await engine::wait(seconds);
  if (Loading) Loading->setActive(false);
  if (Background) Background->setActive(false);
  if (AdManager* ads = AdManager::Instance()) ads->TryShowInterstitalAD([](bool) {});
  engine().markDirty();
}
