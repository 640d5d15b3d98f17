/*
 * Fills the one result panel of a screen with a reward's picture, texts and button layout, and
 * runs its video buttons. The static Show finds the panel and hands over to SetBoostType, which
 * stores the kind, count and mode before it activates the object. From then on update polls the ad
 * readiness, while a press on the double button reuses the stored kind and count. The press
 * handlers hide the panel only when the video call they make reports success.
 */
#include "ui/bonus/BuyDone.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameObjects.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPayouts.h"
#include "services/ads/RewardedAdsType.h"
#include "ui/AnimationManager.h"
#include "ui/bonus/AddCoins.h"

namespace {
// Indexed by the dialog kind; SetBoostType falls back to entry 0 for a kind outside 0 to 2.
constexpr const char* kTitles[] = {"SUCCEED", "FREE COINS", "REWARD"};

void setText(engine::GameObject* o, const std::string& s) {
  if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(s);
}
// Replaces every occurrence. The search resumes behind the inserted text, so a replacement that
// contains the pattern is not replaced again. The pattern must not be empty, or the loop would not
// end.
std::string replaced(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
  return s;
}

// The description for a count: "xxx" is the count, and a count of one takes the singular.
std::string countedText(const std::string& text, int count) {
  std::string s = replaced(text, "xxx", std::to_string(count));
  if (count != 1) return s;
  // The leading space ties the match to the start of a word. With a count of 1, "xxx coins" first
  // becomes "1 coins" and then "1 coin"; with 5 it stays "5 coins".
  for (auto [many, one] : {std::pair{" coins", " coin"}, {" lives", " life"}, {" moves", " move"}})
    s = replaced(s, many, one);
  return s;
}
}  // namespace

void BuyDone::readFields(engine::FieldReader& r) {
  icon = r.object("icon");
  title = r.object("title");
  description = r.object("description");
  buyDoneObj = r.object("buyDoneObj");
  noAdObject = r.object("noAdObject");
  rewardAdBtn = r.object("rewardAdBtn");
  doubleBtn = r.object("doubleBtn");
  rewardAdObject = r.object("rewardAdObject");
  DoubleAdObject = r.object("DoubleAdObject");
  icons = r.sprites("icons");
  r.read("titles", titles);
}

// The kind is the index into icons and titles, so its number must match their order. A kind beyond
// either list leaves the picture or text as it was.
void BuyDone::SetBoostType(BoostType kind, int dlgtype, int cnt, int mode) {
  doubleCount = cnt;
  doubleBoostType = kind;
  btnType = mode;
  const int k = static_cast<int>(kind);
  // A kind outside 0 to 11 keeps the layout and button state of the previous showing.
  if (k >= 0 && k <= 11) {
    if (noAdObject) noAdObject->setActive(mode == 0);
    if (DoubleAdObject) DoubleAdObject->setActive(mode == 1);
    if (rewardAdObject) rewardAdObject->setActive(mode == 2);
    poll_ = 0;
    AdManager* ads = AdManager::Existing();
    // Mode 0 passes false, which also ends a pulse left over from an earlier showing.
    videoButtons(mode != 0 && ads && ads->RewardVideoReady());
  }
  setText(title, kTitles[dlgtype >= 0 && dlgtype <= 2 ? dlgtype : 0]);
  // A negative kind turns into a huge size_t and fails this bound, so one comparison covers both
  // ends.
  if (size_t(k) < icons.size())
    if (auto* img = icon ? icon->getComponent<engine::Image>() : nullptr) img->setSprite(icons[size_t(k)]);
  if (size_t(k) < titles.size()) {
    // These two kinds show their text as written, without a count put in.
    bool counted = kind != BoostType::LifeLimit && kind != BoostType::GiftPacks;
    setText(description, counted ? countedText(titles[size_t(k)], cnt) : titles[size_t(k)]);
  }
  if (buyDoneObj) buyDoneObj->setActive(true);
  gameObject()->setActive(true);
  // Coins fly to the counter; any other reward leaves the flight (and one cut short before) hidden.
  if (auto* fly = gameObject()->getComponentInChildren<AddCoins>(true)) {
    if (kind == BoostType::Coin) fly->startFly(cnt);
    else fly->gameObject()->setActive(false);
  }
}

bool BuyDone::Show(engine::Engine& e, BoostType kind, int dlgtype, int cnt) {
  // Full lives leave nothing to double, hence the layout without a video.
  return Show(e, kind, dlgtype, cnt, kind == BoostType::FullLifes ? 0 : 1);
}

bool BuyDone::Show(engine::Engine& e, BoostType kind, int dlgtype, int cnt, int mode) {
  engine::GameObject* o = FindAny(e, "Canvas/BuyDone");
  auto* panel = o ? o->getComponent<BuyDone>() : nullptr;
  if (!panel) {
    engine::Log::debug("[Dialog] no result panel on this screen");
    return false;
  }
  panel->SetBoostType(kind, dlgtype, cnt, mode);
  return true;
}

void BuyDone::videoButtons(bool ready) {
  engine::Engine& e = engine();
  for (engine::GameObject* b : {rewardAdBtn, doubleBtn}) {
    if (!b) continue;
    if (auto* button = b->getComponent<engine::Button>()) button->interactable = ready;
    // The old pulse must end before the scale is reset, or the two would both write it. The new
    // pulse then starts from the resting size: doubleBtn grows from 0.91 to 1 on both axes,
    // rewardAdBtn on y alone.
    e.tweens().kill(b);
    b->setLocalScale({b == doubleBtn ? 0.91f : 1.0f, 0.91f, 1});
    // The attention pulse runs exactly while a video is ready.
    if (ready) e.tweens().scale(b, {1.0f, 1.0f, 1}, 0.5f).setLoops(-1, engine::LoopType::PingPong);
  }
}

void BuyDone::update() {
  if (btnType == 0) return;
  poll_ += engine().time().deltaTime;
  if (poll_ < 1.0f) return;
  poll_ = 0;
  AdManager* ads = AdManager::Existing();
  bool ready = ads && ads->RewardVideoReady();
  auto* b = doubleBtn ? doubleBtn->getComponent<engine::Button>() : nullptr;
  // The state of doubleBtn stands for both buttons. Acting only on a change keeps a running pulse
  // from restarting every second; without that button the state is simply applied at each poll.
  if (!b || b->interactable != ready) videoButtons(ready);
}

void BuyDone::OnRewardBtnClick(const std::string& rewardType) {
  auto type = ParseRewardedAdsType(rewardType);
  if (!type) {
    engine::Log::warning("[Dialog] the result panel's video button names no reward: '" + rewardType + "'");
    return;
  }
  // When this returns false the panel stays open, so the player can try again or close it.
  if (!BuyDoneRewardVideo(*type)) return;
  videoButtons(false);
  gameObject()->setActive(false);
}

void BuyDone::OnDoubleBtnClick() {
  if (!BuyDoneDoubleVideo(doubleBoostType, doubleCount)) return;
  videoButtons(false);
  // The hiding waits for the next frame, so the panel is still active while the rest of this frame
  // runs.
  startRoutine(hideNextFrame());
}

engine::Routine BuyDone::hideNextFrame() {
  co_await engine::nextFrame();
  gameObject()->setActive(false);
}

void BuyDone::Close() {
  // With an AnimationManager on the panel the closing is left to it; otherwise the panel
  // disappears at once.
  if (auto* m = gameObject()->getComponent<AnimationManager>()) m->CloseMenu();
  else gameObject()->setActive(false);
}
