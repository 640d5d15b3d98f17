#pragma once
// Fades every image and text of its object and the objects below it: FadeIn from 0 to 1, FadeOut
// to 0, Fade0To1to0 from 0 to 1 and, after TimeStayAt1 seconds, back to 0; each fade takes
// TimeDuration seconds, on real time (an interface fade runs on while the level is paused). It runs
// when started and again each time the object is shown afterwards.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class VantorUIFadeOutNIn : public engine::Behaviour {
 public:
  enum class FadeType { FadeIn = 0, FadeOut = 1, Fade0To1to0 = 2 };
  FadeType fadeType = FadeType::FadeIn;
  float TimeDuration = 4;
  float TimeStayAt1 = 4;

  // Reads FadeType, TimeDuration and TimeStayAt1.
  void readFields(engine::FieldReader& r);
  // Runs the fade the first time.
  void start() override;
  // Runs it again on each later showing.
  void onEnable() override;

  // Starts the fade now.
  void Run();
  // True while a fade is under way on a shown object (not while it stays at full strength).
  bool Fading() const;

 private:
  engine::Routine Fade();
  void SetAll(float alpha);
  void FadeAll(float alpha);
  std::vector<int> tweens_;  // the fades of the current run
  double fadeEnds_ = -1;     // real time the fade under way ends
};
