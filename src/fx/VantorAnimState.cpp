/*
 * Turns the enabling or disabling of its object, whichever executeAt names, into one sound
 * request, with action choosing the event. Nothing is played here: the request only reaches
 * listeners attached to that event at the time.
 */
#include "fx/VantorAnimState.h"

#include "engine/scene/FieldReader.h"
#include "fx/VantorEvents.h"

void VantorAnimState::readFields(engine::FieldReader& r) {
  executeAt = r.choose("ExecuteAt", executeAt, {{"EnterState", ExecuteAt::EnterState}, {"ExitState", ExecuteAt::ExitState}});
  action = r.choose("action", action,
                    {{"PlaySingleShotSound", SoundAction::PlaySingleShotSound},
                     {"PlayloopSound", SoundAction::PlayloopSound},
                     {"StopLoopSound", SoundAction::StopLoopSound}});
  r.read("soundName", soundName);
}

void VantorAnimState::onEnable() {
  if (executeAt == ExecuteAt::EnterState) Raise();
}

void VantorAnimState::onDisable() {
  if (executeAt == ExecuteAt::ExitState) Raise();
}

// The sender argument carries the sound's name, which is all a listener gets to tell which clip is
// meant.
void VantorAnimState::Raise() const {
  switch (action) {
    case SoundAction::PlaySingleShotSound: VantorEvents::PlaySingleShotClip.raise(soundName); break;
    case SoundAction::PlayloopSound: VantorEvents::PlayLoopSound.raise(soundName); break;
    case SoundAction::StopLoopSound: VantorEvents::StopLoopSound.raise(soundName); break;
  }
}
