#pragma once
// Plays the position, rotation and alpha tweens set on its object in the scene data. Each tween
// waits its delay from the moment the Tweener starts, then captures its start value and eases to
// its target by its curve over totalTime. Starting a tween ends every live tween of the same kind
// with another id, so one tween per kind and id moves the object. With loopArray set, the whole
// set restarts from the captured start values once every tween has ended.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

enum class TweenType { TweenPosition = 0, TweenRotation = 1, TweenAlpha = 2 };

struct BaseTweenObject {
  float totalTime = 1;
  float delay = 0;
  engine::Ease ease = engine::Ease::Linear;
  TweenType tweenType = TweenType::TweenPosition;
  double startTime = 0;
  bool ended = false;
  bool started = false;
  std::string id;
};

// Position (world) or rotation (Euler degrees; the z angle turns the object).
struct TweenPositionObject : BaseTweenObject {
  engine::Vec3 tweenValue{};
  engine::Vec3 startValue{};
};
struct TweenRotationObject : TweenPositionObject {
  TweenRotationObject() { tweenType = TweenType::TweenRotation; }
};
struct TweenAlphaObject : BaseTweenObject {
  TweenAlphaObject() { tweenType = TweenType::TweenAlpha; }
  float tweenValue = 1;
  float startValue = 1;
};

class Tweener : public engine::Behaviour {
 public:
  std::vector<TweenPositionObject> positions;
  std::vector<TweenRotationObject> rotations;
  std::vector<TweenAlphaObject> alphas;
  bool loopArray = false;

  // The value of a Penner curve: start + change x curve(t / total); a total of 0 gives the end.
  static float Evaluate(engine::Ease ease, float t, float start, float change, float total);

  // Reads the three tween lists ({"totalTime", "delay", "ease", "id", "tweenValue"}) and loopArray.
  void readFields(engine::FieldReader& r);
  // Copies every configured tween with the start time = now.
  void start() override;
  // Starts due tweens, then applies every live one.
  void update() override;
  // True when every tween has ended (and no loop restarted them).
  bool Finished() const;

 private:
  template <class T>
  void Begin(std::vector<T>& list, double now);
  void EndOthers(TweenType type, const std::string& id, const BaseTweenObject* except);
  void StartDue(double now);
  void Apply(double now);
  void Restart(double now);
  float CurrentAlpha() const;
  void SetAlpha(float a);

  std::vector<TweenPositionObject> livePositions_;
  std::vector<TweenRotationObject> liveRotations_;
  std::vector<TweenAlphaObject> liveAlphas_;
};
