#pragma once
// Small behaviours that fit a screen to the ad state: the watch-video badge (CheckVideo), the
// video/no-video button pairs (RewardAdBtnManager), the remove-ads offer that hides itself in the
// no-ads state (ShowNoAds), the banner of a screen (BannerScreen) and the lift of a screen's bottom
// buttons and of its world view above the banner (BannerLift).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class FieldReader;
class RectTransform;
}

class CheckVideo : public engine::Behaviour {
 public:
  engine::GameObject* dependGO = nullptr;  // while shown, the badge is hidden
  std::vector<std::string> videoFrames;
  float framesPerSecond = 5;

  // Reads the fields.
  void readFields(engine::FieldReader& r);
  // Scale 1 while a video is ready (and dependGO is not shown), else 0; the frames cycle.
  void update() override;
};

class RewardAdBtnManager : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> rewardAdObjects;  // shown exactly while a video is ready
  std::vector<engine::GameObject*> noAdObjects;      // shown exactly while none is

  // Reads the fields.
  void readFields(engine::FieldReader& r);
  // Sets both groups when shown, and keeps them right while shown.
  void onEnable() override;
  void update() override;
  // A video button: the pending reward of the named type (count 1), then the video.
  void OnRewardAdBtnClick(const std::string& type);

 private:
  void apply();
  int shownReady_ = -1;
};

class ShowNoAds : public engine::Behaviour {
 public:
  // Hides its object while "noads" is 1.
  void update() override;
};

class BannerScreen : public engine::Behaviour {
 public:
  bool show = true;  // the screen shows the banner (home, game) or hides it (map)

  // Reads "show".
  void readFields(engine::FieldReader& r);
  // Shows or hides the banner as the screen starts.
  void start() override;
};

class BannerLift : public engine::Behaviour {
 public:
  bool followView = false;  // also shrinks with the world view (a bar laid out beside the launcher)

  // Reads "followView".
  void readFields(engine::FieldReader& r);
  // Remembers the resting height and scale.
  void start() override;
  // While the screen shows the banner, lifts the object's rectangle by the banner's height (in its
  // canvas's units), and keeps a camera's view clear of the banner; back down once it goes. A bar
  // that follows the view also shrinks as the world view does, so it keeps its place beside it.
  void update() override;

 private:
  float baseY_ = 0;
  engine::Vec3 baseScale_{1, 1, 1};
  float lifted_ = -1;  // the lift applied, in the object's own units
  bool partsFound_ = false;
  uint64_t partsAt_ = 0;      // the engine's tree changes when the parts were looked up
  uint32_t partsAdded_ = 0;   // this object's components added by then
  engine::Camera* camera_ = nullptr;
  engine::RectTransform* rect_ = nullptr;
  const engine::Canvas* canvas_ = nullptr;
};
