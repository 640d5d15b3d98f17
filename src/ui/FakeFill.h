#pragma once
// The loading bars' fake fill: the bar is cut into five shares (one of five shapes picked at
// random), each filled in a fifth of the time at its own speed.
namespace engine {
class Random;
}

class FakeFill {
 public:
  // A fill over `seconds` starting at `start`, along a shape chosen with `random`.
  FakeFill(engine::Random& random, float seconds, float start);
  // Advances by dt seconds; returns the new value.
  float step(float dt);
  // True once the value passed the full bar.
  bool done() const { return value_ > 1; }
  float value() const { return value_; }

 private:
  const float* shares_;
  float seconds_, value_, end_, speed_;
  int share_ = 0;
};
