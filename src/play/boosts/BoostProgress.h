#pragma once
// The combo meter at the left edge of the game screen (from level 16): long runs of popping shots
// slide it in and fill it, and the sixth popping shot in a row turns the launcher ball into a power
// ball drawn by level band.
#include "engine/core/Behaviour.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "level/BallColor.h"

namespace engine {
class FieldReader;
}

class BoostProgress : public engine::Behaviour {
 public:
  static inline BoostProgress* Instance = nullptr;
  static inline int currentcombo = 0;   // the combo last reported
  static inline int rewardcombo = 5;    // the combo that pays out

  engine::GameObject* fillbar = nullptr;    // the fill, grown from the bottom
  engine::GameObject* boostBall = nullptr;  // the reward ball on show
  float inouttime = 0.25f;                  // slide time in seconds
  float maskH = 1.836f;                     // world height of a full fill
  engine::Vec3 wpos{}, outpos{}, inpos{};
  BallColor rewardcolor = BallColor::none;  // the kind of the last reward ball

  // Reads the parts.
  void readFields(engine::FieldReader& r);
  // Registers, places the panel off the left edge, empties it and hides the reward ball.
  void start() override;
  // Gives a waiting reward to the next launcher ball.
  void update() override;
  void onDestroy() override;

  // A shot's combo count (-1 after a shot that popped nothing, one more after each popping one).
  void SetComboCnt(int cnt);
  // The payout: draws the kind, shows it and gives it to the launcher ball.
  engine::Routine ShowBoost();
  // The panel has slid out: the reward ball is hidden.
  void OutComplete();
  // The kind the reward ball shows while it is on show, else none.
  BallColor ShownReward() const;

  // The fill of the meter at a combo.
  static float FillOf(int combo, int reward);
  // The reward kind for a uniform draw r in [0, 1) at a level.
  static BallColor RewardKind(int level, float r);

 private:
  void slideTo(float x, engine::Ease ease, bool outAfter);
  void setFill(float fill);
  engine::GameObject* pendingFor_ = nullptr;  // the launcher ball that kept its just-spent boost
  BallColor pending_ = BallColor::none;       // reward waiting for the next launcher ball
};
