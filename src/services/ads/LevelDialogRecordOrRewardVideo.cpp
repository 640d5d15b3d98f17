/*
 * Chooses, each time the dialog is enabled, between the open level's score and two video offers.
 * In the offer case onEnable subscribes to the reward event, update follows the video's readiness,
 * and onVideoBtnClick stores an offer and asks for the video. The payout rows set
 * LevelData::RewardAnim or RewardSwitch and raise the event, which reaches onReward.
 */
#include "services/ads/LevelDialogRecordOrRewardVideo.h"

#include "economy/GameDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"
#include "services/analytics/AnalyticsReport.h"

namespace {
void setInteractable(engine::GameObject* o, bool on) {
  if (auto* b = o ? o->getComponent<engine::Button>() : nullptr) b->interactable = on;
}
// A hidden button counts as not usable, even when its own flag is still on.
bool interactable(engine::GameObject* o) {
  auto* b = o ? o->getComponent<engine::Button>() : nullptr;
  return b && b->interactable && o->activeInHierarchy();
}
void setShown(engine::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
// Goes through Instance, so opening the dialog can be what first creates the ad controller.
bool videoReady() {
  AdManager* ads = AdManager::Instance();
  return ads && ads->RewardVideoReady();
}
}  // namespace

void LevelDialogRecordOrRewardVideo::readFields(engine::FieldReader& r) {
  Record = r.object("Record");
  RewardVideo = r.object("RewardVideo");
  RecordText = r.object("RecordText");
  Dialog = r.object("Dialog");
  AnimBoostVideoBtn = r.object("AnimBoostVideoBtn");
  SwitchBoostVideoBtn = r.object("SwitchBoostVideoBtn");
  CloseBtn = r.object("CloseBtn");
  AnimBoostVideoIcon = r.object("AnimBoostVideoIcon");
  SwitchBoostVideoIcon = r.object("SwitchBoostVideoIcon");
}

void LevelDialogRecordOrRewardVideo::onEnable() {
  // onEnable runs at each opening, so without this flag every opening would add one more listener
  // to the close button. The flag is set only once a Button was found, so a failed search is tried
  // again next time.
  if (!closeHooked_ && CloseBtn) {
    if (auto* b = CloseBtn->getComponent<engine::Button>()) {
      b->addListener([this] { OnClose(); });
      closeHooked_ = true;
    }
  }
  GameDataManager* data = GameDataManager::getInstance();
  const int score = data->GetLevelScore(data->GetOpenLevel());
  // A score of 0 means the level has no record yet. A score of 1200 shows "1200"; a score of 0
  // with no video ready also takes this branch and shows "0".
  if (score != 0 || !videoReady()) {
    setShown(Record, true);
    if (auto* t = RecordText ? RecordText->getComponent<engine::Text>() : nullptr) t->setText(std::to_string(score));
    setShown(RewardVideo, false);
    engine().markDirty();
    return;
  }
  // A second subscription would run onReward twice per reward and lose the first id, which
  // onDisable needs.
  if (!subscription_)
    subscription_ = AdRewardController::Instance().Subscribe([this](const RewardArgs& a) { onReward(a.rewardedAdsType); });
  _animBoostWatched = false;
  _switchBoostWatched = false;
  setInteractable(AnimBoostVideoIcon, true);
  setInteractable(SwitchBoostVideoIcon, true);
  setShown(AnimBoostVideoBtn, true);
  setShown(SwitchBoostVideoBtn, true);
  setShown(Record, false);
  setShown(RewardVideo, true);
  engine().markDirty();
}

void LevelDialogRecordOrRewardVideo::update() {
  if (!RewardVideo || !RewardVideo->activeInHierarchy()) return;
  const bool ready = videoReady();
  // The watched flag keeps a used offer off even when another video becomes ready.
  setInteractable(AnimBoostVideoBtn, ready && !_animBoostWatched);
  setInteractable(SwitchBoostVideoBtn, ready && !_switchBoostWatched);
}

void LevelDialogRecordOrRewardVideo::onDisable() {
  // The stored handler captures this object, so it must be removed before the object goes away.
  if (subscription_) AdRewardController::Instance().Unsubscribe(subscription_);
  subscription_ = 0;
}

void LevelDialogRecordOrRewardVideo::onVideoBtnClick(const std::string& which) {
  if (!interactable(AnimBoostVideoBtn) && !interactable(SwitchBoostVideoBtn)) return;
  // Any text other than "aim" is taken as the switch offer.
  const bool aim = which == "aim";
  if (aim) {
    _animBoostWatched = true;
    setShown(AnimBoostVideoBtn, false);
  } else {
    setShown(SwitchBoostVideoBtn, false);
    _switchBoostWatched = true;
  }
  AdRewardController::Instance().Offer(aim ? RewardedAdsType::AimBoost : RewardedAdsType::SwitchBoost, 1);
  AnalyticsReport::FlurryLog(true, "[Game]PreLevelVideo", aim ? "aim" : "switch", "1");
  if (AdManager* ads = AdManager::Instance()) ads->TryShowRewardVideo();
  engine().markDirty();
}

// Reached only through the reward event, so an icon is turned off when the reward was paid, while
// its button already disappears at the tap.
void LevelDialogRecordOrRewardVideo::onReward(RewardedAdsType type) {
  if (type == RewardedAdsType::SwitchBoost) setInteractable(SwitchBoostVideoIcon, false);
  if (type == RewardedAdsType::AimBoost) setInteractable(AnimBoostVideoIcon, false);
}

// Kept apart from onDisable, because a dialog that goes away when play starts must leave the flags
// set for the level.
void LevelDialogRecordOrRewardVideo::OnClose() {
  LevelData::RewardAnim = false;
  LevelData::RewardSwitch = false;
}
