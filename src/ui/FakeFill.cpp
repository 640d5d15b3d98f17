/*
 * Raises a value through five segments, each with its own end mark and speed; with 5 seconds, a
 * share of 0.3 fills at 0.3 per second.
 */
#include "ui/FakeFill.h"

#include "engine/core/Random.h"

namespace {
// The five shapes, as shares of the bar.
constexpr float kShapes[5][5] = {
    {0.3f, 0.2f, 0.2f, 0.2f, 0.1f},   {0.2f, 0.4f, 0.15f, 0.05f, 0.15f}, {0.1f, 0.3f, 0.15f, 0.2f, 0.25f},
    {0.15f, 0.25f, 0.35f, 0.2f, 0.05f}, {0.2f, 0.1f, 0.35f, 0.3f, 0.05f},
};
}  // namespace

FakeFill::FakeFill(engine::Random& random, float seconds, float start)
    : shares_(kShapes[random.range(0, 5)]), seconds_(seconds), value_(start), end_(shares_[0]),
      speed_(shares_[0] / (seconds / 5)) {}

float FakeFill::step(float dt) {
  value_ += dt * speed_;
  // On the last share the speed is kept, so the value can run past 1, which done() waits for.
  if (value_ > end_ && share_ < 4) {
    ++share_;
    end_ += shares_[share_];
    speed_ = shares_[share_] / (seconds_ / 5);
  }
  return value_;
}
