#pragma once
// The behaviour and record of every ball object: its cell, kind, target flag, kind flags, and the
// launcher ball's firing, flight, attachment and shot resolution.
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "level/BallColor.h"

namespace engine {
class FieldReader;
}

class ball : public engine::Behaviour {
 public:
  // ---- record
  int layout_row = -1;                      // grid cell; -1 for a launcher ball until it lands
  int layout_col = -1;
  BallColor ball_color = BallColor::none;   // the ball's kind
  bool isTarget = false;                    // counts for the level target
  bool newBall = false;                     // this launcher ball may be fired
  bool launched = false;                    // fired
  bool setTarget = false;                   // flying, from firing until attached
  engine::Vec3 target{};                    // the aim point (release point, z = 0)
  engine::Vec3 dropTarget{};                // start of the flight
  float startTime = 0;                      // time of firing
  bool walked = false;                      // visited mark of the board walks

  // kind flags, set when the board creates the ball
  bool changeball = false;
  bool minusBall = false;
  bool closeBall = false;
  bool twoColorBall = false;
  bool addBall = false;
  bool chainBall = false;
  bool lockCoreBall = false;
  bool cloudBall = false;
  bool glassBall = false;

  bool shouldDestory = false;    // lies in a power ball's blast
  bool normalexplode = true;     // pops in the staggered order of a normal match
  bool notconsider = false;      // popping, falling or flying away: left out of the colour census
  bool falling = false;          // falling under gravity
  bool leftball = false;         // thrown up after a win, not yet coming down
  int boost_type = -1;           // the boost spent on this ball
  bool animStarted = false;      // the push animation runs on this ball
  bool isPaused = false;         // copied from the controller at creation
  float leftBorder = 0;          // copied from the controller's walls at creation
  float rightBorder = 0;
  engine::GameObject* Meshes = nullptr;   // "-Ball"
  std::string foodnotinbubble;            // picture of a freed food piece
  std::string bossnotinbubble;            // picture of a freed boss
  std::string trailPrefab = "Prefabs/BallTrail";  // the particle trail of a fired ball

  // fields of one shot resolution
  bool hasAddOrMinusBall = false;
  bool isDeadBallShowed = false;

  // Reads the editor pictures.
  void readFields(engine::FieldReader& r);

  // ---- creatures (board/creatures/)
  // A freed baby animal flies from the position to a landing spot beside its mother.
  void BabyJiangLuo(engine::Vec3 position);
  // A falling ball ends in a pot: the flight is over for the controller and the ball goes.
  void SplashDestroy();

  // ---- ball record
  // At creation: start of the flight, the container, walls and pause flag from the controller.
  void awake() override;
  bool Destroyed() const { return destroyed_; }
  // Setting true also disables both circle colliders and the sprite renderer.
  void setDestroyed(bool value);

  // ---- shot flight
  // Release and fire of the launcher ball; the check of a ball thrown up after a win.
  void update() override;
  // The push ripple from the ball's arrival.
  engine::Routine PushEffect();
  // Pushes every touching ball not yet in the table away from the impact point.
  void PlayHitAnim(engine::Vec3 newBallPos, BallList& animTable);
  // Starts this ball's push routine (unless one runs) and spreads the ripple from it.
  void PlayHitAnimCorStart(engine::Vec3 newBallPos, float force, BallList& animTable);
  // Wall contacts of this ball's flight (known from the moment it is fired).
  int rebounds = 0;
  // Fires the launcher ball towards the world point P (the release point); the rules were checked.
  void fire(engine::Vec3 P);
  // Joins the grid at the landing cell: first step of the shot resolution.
  void attach();
  // Height of a ball on screen in world units.
  static float ballHeight();

  // ---- shot resolution
  // Attachment, matching, popping, dropping, board slide and next shot.
  engine::Routine checkTheShoot();
  // The balls of the six neighbour cells of bub into BallCreator::sixConnectedBubbles.
  void GetSixConnectedBubbles(engine::GameObject* bub);
  // bc1 matches the colour bc2 being matched.
  static bool BubbleWithSameColor(BallColor bc1, BallColor bc2);
  // Plain colours and baby animals in coloured balls.
  static bool IsBubbleWithColor(BallColor bc);
  // Depth-first match walk from bub for colour mid into connectedMatchBubbles.
  void findMatchedBubbles(engine::GameObject* bub, BallColor mid);
  // The balls connected to bub into forFindConnectes.
  void findConnectedBubbles(engine::GameObject* bub);
  // The balls that no longer hang from the top row into droppedBubbles.
  void checkDroppedBubbles(engine::GameObject* newBubble);
  // True when one of the six neighbour cells holds a ball.
  bool hasBubbleAroundMe(int buby, int bubx);
  // Pops the balls of a list.
  void destroy(const BallList& b, float speed);
  // Pops one ball.
  void DestroySingle(engine::GameObject* obj, float speed);
  // Clears the walk marks of the board around a ball.
  void ResetFlagOnBoard(engine::GameObject* bub);
  // Lets the ball fall under gravity after a delay.
  void StartFall(float delaytime);
  // Throws the ball up as a bonus ball after a win.
  void PushBallAFterWin();
  // Flies a freed target to the target icon.
  void FlyToTarget(float delaytime);
  // True for an object tagged "dead".
  static bool isDeadBall(engine::GameObject* go);
  // Waits t, pops the ball, and 0.3 s later scores 10 points (not for target balls).
  engine::Routine growUpDelay(float t);
  // The pop animation: grows, flashes, and goes (once per ball).
  engine::Routine explode();
  // The flight of a freed target to the target icon.
  engine::Routine FlyToTargetCor(float delaytime);
  // The pop animation has started on this ball.
  bool popStarted = false;

 private:
  bool destroyed_ = false;
};
