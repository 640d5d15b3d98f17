#pragma once
// A progress fill on its own image. Away from a level (`ingame` false) it plays the fake fill for
// timeToComplete seconds and then shows the home screen; in a level it only follows SetProgress.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class LoadingProgress : public engine::Behaviour {
 public:
  int timeToComplete = 3;   // seconds of the fake fill
  bool ingame = false;      // a meter of the game screen: no fake fill, no screen change
  bool insplash = false;    // drawn over the splash's interface
  float curprogress = 0;    // the value shown, 0..1

  // Reads the flags and the time.
  void readFields(engine::FieldReader& r);
  // Starts the fake fill unless in a level.
  void start() override;
  // Moves the fill towards p over a tenth of a second (from where it is now).
  void SetProgress(float p);

 private:
  void show(float value);
  engine::Routine towards(float p);
  engine::Routine fakeThenMenu();
  engine::RoutineHandle moving_;
};
