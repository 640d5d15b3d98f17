#pragma once
// A target star of a top-row level: a free top cell counts as one reached target; a star freed
// during play also flies up to the target icon and goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class SmoothMove : public engine::Behaviour {
 public:
  engine::Vec3 targetPos{};  // editor value; the flight does not use it

  // The template of a target star.
  static constexpr const char* kTemplate = "Prefabs/TargetStar";

  // Reads targetPos.
  void readFields(engine::FieldReader& r);
  // Joins "-Meshes", counts the target, and starts the flight when the level is being played.
  void start() override;
  // One step of the flight; the star goes once it is over.
  void update() override;

  // A target star from the template at a world position (a bare star when there is no template).
  static engine::GameObject* Create(engine::Engine& e, engine::Vec3 position);
  // The flight's x and y at flight time t (t runs from 0 to 1; the icon is reached at 0.5).
  static float FlightX(float t, float x0, float iconX);
  static float FlightY(float t, float y0, float iconY);

  // True while the star flies to the icon.
  bool flying() const { return flying_; }

 private:
  bool flying_ = false;
  double startTime_ = 0;
  float speed_ = 0.5f;
  engine::Vec3 from_{}, icon_{};
};
