#pragma once
// The result panel "BuyDone": what the player just got (icon, title by dialog kind — 0 "SUCCEED",
// 1 "FREE COINS", 2 "REWARD" — and a description whose "xxx" is the count) with its close button
// ("Image/Close", in every mode) and a layout for the mode: nothing more (mode 0), double it by a
// video (mode 1), get it by a video (mode 2). The video buttons take a press while a video is ready
// (checked every second) and pulse then.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "play/boosts/BoostType.h"

namespace engine {
class FieldReader;
}

class BuyDone : public engine::Behaviour {
 public:
  engine::GameObject* icon = nullptr;
  engine::GameObject* title = nullptr;
  engine::GameObject* description = nullptr;
  engine::GameObject* buyDoneObj = nullptr;
  engine::GameObject* noAdObject = nullptr;
  engine::GameObject* rewardAdObject = nullptr;
  engine::GameObject* DoubleAdObject = nullptr;
  engine::GameObject* rewardAdBtn = nullptr;  // the video buttons
  engine::GameObject* doubleBtn = nullptr;
  std::vector<std::string> icons;   // by BoostType
  std::vector<std::string> titles;  // by BoostType; "xxx" is the count
  int doubleCount = 0;
  BoostType doubleBoostType = BoostType::Coin;
  int btnType = 0;  // the mode asked for

  // Reads the parts and the per-kind icons and texts.
  void readFields(engine::FieldReader& r);
  // Fills the panel for what was got.
  void SetBoostType(BoostType boosttype, int dlgtype, int cnt, int btnType);
  // Shows the screen's panel: mode 1, except 0 for FullLifes; false when the screen has none.
  static bool Show(engine::Engine& e, BoostType boosttype, int dlgtype, int cnt);
  // Shows the screen's panel in the given mode; false when the screen has none.
  static bool Show(engine::Engine& e, BoostType boosttype, int dlgtype, int cnt, int btnType);
  // The close button.
  void Close();
  // "Get this with a video": the reward type named by the button (e.g. "GetGems"); the panel hides.
  void OnRewardBtnClick(const std::string& rewardType);
  // "Double it with a video": the same kind and count again when the video completes; the panel
  // hides one frame later.
  void OnDoubleBtnClick();
  // Polls the video's readiness once a second while a video layout shows.
  void update() override;

 private:
  void videoButtons(bool ready);
  engine::Routine hideNextFrame();
  float poll_ = 0;
};
