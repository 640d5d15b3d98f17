#pragma once
// Sound cues of an animation state. The state is the object it sits on: entering the state is
// the object being shown, leaving it the object being hidden. At the configured moment it raises
// PlaySingleShotClip, PlayLoopSound or StopLoopSound of VantorEvents with soundName as sender.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class VantorAnimState : public engine::Behaviour {
 public:
  enum class ExecuteAt { EnterState, ExitState };
  enum class SoundAction { PlaySingleShotSound, PlayloopSound, StopLoopSound };

  ExecuteAt executeAt = ExecuteAt::EnterState;
  SoundAction action = SoundAction::PlaySingleShotSound;
  std::string soundName;

  // Reads ExecuteAt, action and soundName.
  void readFields(engine::FieldReader& r);
  // Entering the state.
  void onEnable() override;
  // Leaving the state.
  void onDisable() override;

  // Raises the configured event.
  void Raise() const;
};
