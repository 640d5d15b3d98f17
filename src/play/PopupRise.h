#pragma once
// A floating score number: rises and fades out over its short life.
#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class PopupRise : public engine::Behaviour {
 public:
  float distance = 90;    // canvas units risen over the whole life
  float duration = 1.0f;  // seconds
  float fadeFrom = 0.5f;  // fraction of the life after which it fades out

  // Reads the rise and the fade.
  void readFields(engine::FieldReader& r);
  // Starts the rise and the fade of the number and of every text or image below it.
  void start() override;
};
