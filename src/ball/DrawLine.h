#pragma once
// The aim line on "Line": while the finger is held above the launcher it traces the shot's path off
// the side walls up to the second rebound and shows it as two strings of dots; it marks what a power
// ball in the launcher would take, owns the launcher's tap and fire pictures and the strong aim look.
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
struct ShotPathResult;
class ball;

class DrawLine : public engine::Behaviour {
 public:
  static constexpr int kDots = 20;   // dots per path segment

  static inline engine::Vec2 waypoints[3]{};   // launch point, first and second rebound (or path end)
  static inline float fasheangle = 0;          // aim angle from straight up, positive to the right

  bool draw = false;                 // the finger is held
  engine::Vec3 launchpos{};          // "boxCatapult", taken at start
  engine::Vec3 ballsize{};           // size of the ball picture
  std::string pointer;               // dot template ("" builds a plain dot)
  std::vector<engine::GameObject*> pointers, pointers2;
  bool usenewpointer = true;         // dots show a sprite by the launcher ball's kind
  engine::Color col = engine::Color::white();
  std::string pointerdefault = "pointer_default", pointerblue = "pointer_blue", pointergreen = "pointer_green",
              pointerred = "pointer_red", pointerviolet = "pointer_violet", pointeryellow = "pointer_yellow",
              pointerline = "pointer_line", pointercolor = "pointer_color", pointerbomb = "pointer_bomb",
              pointerup = "pointer_up";
  std::string lastsprite;
  engine::GameObject* paoli = nullptr;    // inner and outer launcher pictures
  engine::GameObject* paowai = nullptr;
  std::string normalpaoli = "launcher_inner_normal", normalpaowai = "launcher_outer_normal";
  std::string tappaoli = "launcher_inner_tap", tappaowai = "launcher_outer_tap";
  std::vector<std::string> firepaoli, firepaowai;
  engine::GameObject* longaimeffect = nullptr;
  std::vector<std::string> aimframes;
  BallList ballsEffectByBoost;
  std::vector<engine::Vec3> emptyBallEffectPos;
  std::vector<engine::GameObject*> effectList;
  int lastLastEmptyX = -1, lastLastEmptyY = -1;
  engine::GameObject* ShowBoostEffect = nullptr;        // highlight templates (objects copied)
  engine::GameObject* ShowBoostEmptyEffect = nullptr;

  // Reads the editor fields.
  void readFields(engine::FieldReader& r);
  // The messages the board sends by name ("EnableAimLineStrong", "StartFireEffect").
  void awake() override;
  // Dots, first layout, launch point and ball size.
  void start() override;
  // Aiming: valid aims show the path, anything else hides it.
  void update() override;

  // Creates the 40 dots.
  void GeneratePoints();
  // Lays the dots along waypoints.
  void GeneratePositionsPoints();
  // Hides every dot.
  void HidePoints();
  // Shows the strong aim line.
  void EnableAimLineStrong();
  // Starts the launcher fire animation.
  void StartFireEffect();
  // Builds the power-ball preview for the landing cell (column bubx, row buby).
  void ShowBoostEffectBalls(int bubx, int buby);
  // Removes the preview.
  void UnmarkBoostEffectBalls();
  // The balls of the six neighbour cells of (row buby, column bubx) into sixConnectedBubbles.
  void GetSixConnectedBubbles(int bubx, int buby);

  // The aim is valid for a world point this frame (every rule of the aim line).
  bool aimValid(engine::Vec2 P) const;
  // The landing cell of the last valid aim, (-1, -1) when none.
  int aimRow = -1, aimCol = -1;

  // The aim line of the current screen, or null.
  static DrawLine* Find(engine::Engine& e);

 private:
  bool pointsHidden_ = false;  // every dot is hidden (the frames without an aim need not hide them again)
  engine::Routine strongFlash();
  engine::Routine fireAnimation();
  void setLauncherPictures(const std::string& inner, const std::string& outer);
  // Removes the preview and forgets its cell, so the next valid aim builds it again wherever it lands.
  void removePreview();
  void layDots(std::vector<engine::GameObject*>& dots, engine::Vec2 from, engine::Vec2 to, int limit,
               const std::string& sprite);
  void findBoostCells(int bubx, int buby, ball* launcher);
  void colorBallPreview(int bubx, int buby, ball* launcher);
  engine::GameObject* launcherBall() const;
  engine::GameObject* makeDot();
};
