#pragma once
// The score bar of the game screen: the in-game controller hands it the score as a share of the
// bar every frame; the slider keeps the value and the fill picture shows it.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class Slider;
}

class ProgressBarScript : public engine::Behaviour {
 public:
  // The bar is full at threshold x the three-star score.
  static inline float threshold = 1.2f;
  // The live bar of the game screen, or null.
  static inline ProgressBarScript* Instance = nullptr;

  engine::Slider* slider = nullptr;        // keeps the value, 0 .. maxWidth
  float maxWidth = 1;                      // the slider's maximum value
  float width = 0;                         // width of the fill picture, in canvas units
  engine::GameObject* fillobj = nullptr;   // the fill picture (a horizontally filled image)
  engine::GameObject* curobj = nullptr;    // optional marker riding on the head of the fill
  engine::GameObject* tiaoparticle = nullptr;

  // Reads the slider and the pictures.
  void readFields(engine::FieldReader& r);
  // Registers as the live bar, takes the measures and empties the bar.
  void awake() override;
  void onDestroy() override;
  // Shows the share x of the bar (cut at full).
  void UpdateDisplay(float x);
  // An empty bar.
  void ResetBar();
  // True when the bar is full; a full bar is emptied before this answers.
  bool IsFull();
  // The share the bar shows, 0..1.
  float shown() const;
};
