/*
 * Fits scene objects to the ad state. CheckVideo, RewardAdBtnManager and BannerLift poll it in
 * update, compare it with what was last applied and mark the engine dirty only on a change. These
 * polls read AdManager::Existing, while BannerScreen and a video button click use Instance, which
 * can create the manager.
 */
#include "services/ads/AdBadges.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRewardController.h"

namespace {
// Asking never starts the ad controller: a screen without ads (the simulator's) has no video ready.
bool videoReady() {
  AdManager* ads = AdManager::Existing();
  return ads && ads->RewardVideoReady();
}
}  // namespace

void CheckVideo::readFields(engine::FieldReader& r) {
  dependGO = r.object("dependGO");
  videoFrames = r.sprites("videoFrames");
  r.read("framesPerSecond", framesPerSecond);
}

void CheckVideo::update() {
  engine::GameObject* o = gameObject();
  const bool on = videoReady() && !(dependGO && dependGO->activeInHierarchy());
  // Hiding by scale leaves the object's active state alone; the frames below are skipped while it
  // is hidden.
  const float s = on ? 1.0f : 0.0f;
  if (o->localScale().x != s) {
    o->setLocalScale({s, s, 1});
    engine().markDirty();
  }
  if (!on || videoFrames.empty()) return;
  auto* img = o->getComponent<engine::Image>();
  if (!img) return;
  // With 5 frames per second and 4 frames, 1.3 seconds gives 6, which wraps to frame 2.
  size_t frame = static_cast<size_t>(engine().time().time * framesPerSecond) % videoFrames.size();
  if (img->sprite != videoFrames[frame]) {
    img->setSprite(videoFrames[frame]);
    engine().markDirty();
  }
}

void RewardAdBtnManager::readFields(engine::FieldReader& r) {
  rewardAdObjects = r.objects("rewardAdObjects");
  noAdObjects = r.objects("noAdObjects");
}

void RewardAdBtnManager::onEnable() {
  // -1 matches neither state, so the first apply after showing always sets both groups.
  shownReady_ = -1;
  apply();
}

void RewardAdBtnManager::update() { apply(); }

void RewardAdBtnManager::apply() {
  const int ready = videoReady() ? 1 : 0;
  if (ready == shownReady_) return;
  shownReady_ = ready;
  for (engine::GameObject* o : rewardAdObjects)
    if (o) o->setActive(ready == 1);
  for (engine::GameObject* o : noAdObjects)
    if (o) o->setActive(ready == 0);
  engine().markDirty();
}

void RewardAdBtnManager::OnRewardAdBtnClick(const std::string& type) {
  auto t = ParseRewardedAdsType(type);
  if (!t) {
    engine::Log::warning("[Ads] a video button names no reward type: \"" + type + "\"");
    return;
  }
  // The reward is offered before the video is asked for, because TryShowRewardVideo binds the
  // video it starts through the same controller.
  AdRewardController::Instance().Offer(*t, 1);
  if (AdManager* ads = AdManager::Instance()) ads->TryShowRewardVideo();
}

void ShowNoAds::update() {
  if (engine::Prefs::global().getInt("noads", 0) == 1) gameObject()->setActive(false);
}

void BannerScreen::readFields(engine::FieldReader& r) { r.read("show", show); }

void BannerScreen::start() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  if (show) ads->ShowBanner();
  else ads->HideBanner();
}

void BannerLift::readFields(engine::FieldReader& r) { r.read("followView", followView); }

// These values stay as the base that each later change starts from, so repeated lifts and shrinks
// do not add up.
void BannerLift::start() {
  if (auto* r = gameObject()->getComponent<engine::RectTransform>()) baseY_ = r->anchoredPosition.y;
  baseScale_ = gameObject()->localScale();
}

void BannerLift::update() {
  AdManager* ads = AdManager::Existing();
  if (!ads) return;
  const float pixels = ads->BannerPixelHeight();
  engine::GameObject* o = gameObject();
  // Its camera, rectangle and canvas, looked up again once the object tree or this object's
  // components changed (a component removed counts as a tree change).
  if (!partsFound_ || engine().treeChanges() != partsAt_ || o->componentsAdded() != partsAdded_) {
    camera_ = o->getComponent<engine::Camera>();
    rect_ = o->getComponent<engine::RectTransform>();
    canvas_ = nullptr;
    for (engine::GameObject* p = o; p && !canvas_; p = p->parent()) canvas_ = p->getComponent<engine::Canvas>();
    partsFound_ = true;
    partsAt_ = engine().treeChanges();
    partsAdded_ = o->componentsAdded();
  }
  // A camera on the object takes precedence: its inset is set in pixels and the rectangle is left
  // alone.
  if (engine::Camera* cam = camera_) {
    if (cam->bottomInset == pixels) return;
    cam->bottomInset = pixels;
    engine().markDirty();
    return;
  }
  engine::RectTransform* r = rect_;
  if (!r) return;
  const engine::Canvas* canvas = canvas_;
  const engine::Vec2 screen = engine().input().screenSize();
  const float scale = canvas ? canvas->scaleFactor(screen) : 1;
  // A 150-pixel banner on a canvas scaled by 1.5 lifts by 100 units.
  const float lift = scale > 0 ? pixels / scale : 0;
  // lifted_ starts at -1, so a first lift of 0 is applied too.
  if (lift == lifted_) return;
  lifted_ = lift;
  r->anchoredPosition.y = baseY_ + lift;
  if (followView) {
    // The world view keeps its shape above the banner: it shrinks by the height it gives up.
    const float k = screen.y > pixels && pixels > 0 ? (screen.y - pixels) / screen.y : 1;
    // On a screen 2000 pixels high with a 200-pixel banner, k is 0.9.
    o->setLocalScale({baseScale_.x * k, baseScale_.y * k, baseScale_.z});
  }
  engine().markDirty();
}
