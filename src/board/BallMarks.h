#pragma once
// The marks of the obstacle balls, drawn over the ball by its child "Effect": each shows its picture
// when the ball's looks turn it on.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

// What every mark shares: the picture of the "Effect" child it sits on.
class BallMark : public engine::Behaviour {
 protected:
  // Shows the picture on this object's sprite renderer ("" hides it).
  void show(const std::string& sprite);
};

// The changing ball's turning arrows.
class MarkChange : public BallMark {
 public:
  std::string change_sprite = "mark_change";
  void readFields(engine::FieldReader& r);
  void onEnable() override;
};

// The minus badge (a popped ball takes moves away).
class MarkMinus : public BallMark {
 public:
  std::string minusSprite = "mark_minus";
  void readFields(engine::FieldReader& r);
  void onEnable() override;
};

// The add badge (a popped ball gives moves).
class MarkAdd : public BallMark {
 public:
  std::string addSprite = "mark_add";
  void readFields(engine::FieldReader& r);
  void onEnable() override;
};

// The lids of a closing ball: the first picture closed, the last open.
class MarkClose : public BallMark {
 public:
  std::vector<std::string> sprites;
  bool closeFlag = true;  // the ball is closed
  MarkClose();
  void readFields(engine::FieldReader& r);
  // Shows the closed or the open lids by closeFlag.
  void onEnable() override;
  bool CloseFlag() const { return closeFlag; }
  // Stores the flag and shows the matching lids.
  void setCloseFlag(bool v);
  // Once the mark starts: the ball's kind follows the lids, and the lids show (ball/obstacles).
  void start() override;
  // The ball's kind by closeFlag: shut makes a plain colour its closed kind, open the plain colour again.
  void resetColorWithCloseFlag();
  // After a shot: flips the lids, sets the kind and plays the lids closing or opening.
  engine::Routine ChangeCloseFlagWithEffect();
};

// The chain across a chained ball.
class MarkChain : public BallMark {
 public:
  std::string chainSprite = "mark_chain";
  void readFields(engine::FieldReader& r);
  void onEnable() override;
};

// The padlock of a lock core: the first picture is the lock, all of them its unlocking.
class MarkLockCore : public BallMark {
 public:
  std::vector<std::string> sprites;
  MarkLockCore();
  void readFields(engine::FieldReader& r);
  void onEnable() override;
  // Once the mark starts: the lock shows, a little below the ball's centre (ball/obstacles).
  void start() override;
  // The core popped: the lock leaves the ball, plays its unlocking and goes.
  engine::Routine destroyChainAnimation();
};

// The cloud hiding a cloud ball.
class MarkCloud : public BallMark {
 public:
  std::string cloudSprite = "mark_cloud";
  void readFields(engine::FieldReader& r);
  void onEnable() override;
  // Fades the cloud out over sec seconds, then removes its picture (ball/obstacles).
  void destroyCloud(float sec);
};

// The glass shell of a glass ball, and its breaking frames.
class MarkGlass : public BallMark {
 public:
  std::string glassSprite = "mark_glass";
  std::vector<std::string> GlassSprites;
  MarkGlass();
  void readFields(engine::FieldReader& r);
  void onEnable() override;
  // The glass breaks: its breaking frames, 0.05 s each, then no picture (ball/obstacles).
  engine::Routine DestroyGlassAnimation();
};
