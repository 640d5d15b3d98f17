#pragma once
// The pre-level dialog's record or video offers: a level already scored shows its record; a new
// level, while a video is ready, offers the strong aim line and the third launcher slot for a
// video each. What a video earns applies to the next level built; closing the dialog instead of
// playing loses it.
#include <string>

#include "engine/core/Behaviour.h"
#include "services/ads/RewardedAdsType.h"

namespace engine {
class FieldReader;
}

class LevelDialogRecordOrRewardVideo : public engine::Behaviour {
 public:
  engine::GameObject* Record = nullptr;
  engine::GameObject* RewardVideo = nullptr;
  engine::GameObject* RecordText = nullptr;
  engine::GameObject* Dialog = nullptr;
  engine::GameObject* AnimBoostVideoBtn = nullptr;
  engine::GameObject* SwitchBoostVideoBtn = nullptr;
  engine::GameObject* CloseBtn = nullptr;
  engine::GameObject* AnimBoostVideoIcon = nullptr;
  engine::GameObject* SwitchBoostVideoIcon = nullptr;
  bool _switchBoostWatched = false;
  bool _animBoostWatched = false;

  // Reads the parts.
  void readFields(engine::FieldReader& r);
  // The record, or the two offers.
  void onEnable() override;
  // Keeps the offers' buttons usable exactly while a video is ready.
  void update() override;
  // Stops listening to rewards.
  void onDisable() override;
  // A video button ("aim" or "switch").
  void onVideoBtnClick(const std::string& which);
  // The close button: what the videos earned is lost.
  void OnClose();

 private:
  void onReward(RewardedAdsType type);
  int subscription_ = 0;
  bool closeHooked_ = false;
};
