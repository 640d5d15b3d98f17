/*
 * Runs the sign-in calendar from the stored day count and date. awake asks checkSignAward, which
 * works out the day on offer, keeps it in day_ and draws the cells; onSign later pays that same
 * day_ and stores it. The flags haschecked and putoff are static, so a calendar created again in
 * the same run hides itself at once.
 */
#include "ui/bonus/dailyBonus.h"

#include <algorithm>

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "fx/SoundBase.h"
#include "play/boosts/BoostSpending.h"
#include "services/analytics/AnalyticsReport.h"
#include "ui/bonus/BuyDone.h"
#include "ui/bonus/SignDates.h"

namespace {
// Coins of each day; 0: a boost instead (day 3 a colour or up ball, day 4 the aim).
constexpr int kCoins[] = {1, 2, 0, 0, 4, 5, 10};

std::string today(engine::Engine& e) { return SignDates::ShortDate(e.calendar().localNow()); }

void setActive(engine::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void dailyBonus::readFields(engine::FieldReader& r) {
  dayitems = r.objects("dayitems");
  coinsprite = r.sprite("coinsprite");
  boostsprite = r.sprite("boostsprite");
  aimsprite = r.sprite("aimsprite");
  secretsprite = r.sprite("secretsprite");
}

void dailyBonus::awake() {
  // The flags are tested first, so after signing or putting off neither the store is read nor the
  // cells drawn.
  if (haschecked || putoff || !checkSignAward()) gameObject()->setActive(false);
}

bool dailyBonus::checkSignAward() {
  engine::Prefs& p = engine::Prefs::global();
  std::string now = today(engine());
  std::string last = p.getString(SIGN_AWARD, "");
  // Comparing text is enough because ShortDate writes a given day in one way only, without leading
  // zeros.
  if (now == last) return false;
  if (!last.empty() && !SignDates::getDay(last))
    engine::Log::info("[Sign] the stored sign-in date '" + last + "' cannot be read: a new streak begins");
  // The clamp keeps a damaged count usable. A stored 3 offers day 4, while 7 wraps to 7 % 7 + 1 =
  // 1. An empty or unreadable last date fails checkOneDayDiff and also gives day 1.
  int days = std::clamp(p.getInt(SIGN_DAYS, 0), 0, 7);
  day_ = SignDates::checkOneDayDiff(last, now) ? days % 7 + 1 : 1;
  showSignDialog();
  return true;
}

void dailyBonus::showSignDialog() {
  for (size_t i = 0; i < dayitems.size() && i < 7; ++i) {
    engine::GameObject* cell = dayitems[i];
    bool collected = int(i) + 1 < day_;
    setActive(cell->find("DayCheck"), collected);
    setActive(cell->find("DayLight"), int(i) + 1 == day_);
    // The index is one less than the day: 2 is day 3, 3 is day 4 and 6 is day 7, whose picture
    // differs although it pays coins.
    const std::string& picture = i == 2 ? boostsprite : i == 3 ? aimsprite : i == 6 ? secretsprite : coinsprite;
    if (engine::GameObject* bg = cell->find("DayBg"))
      if (auto* img = bg->getComponent<engine::Image>()) img->setSprite(picture);
  }
}

void dailyBonus::onSign() {
  if (haschecked) return;
  // Set before anything is paid, because the calendar stays on screen during the tween and a
  // second tap must not pay again.
  haschecked = true;
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  const int d = day_;
  AnalyticsReport::FlurryLog(false, "[Sign]" + std::to_string(d));
  // The day, the date and the reward reach the store in one save, before anything is shown.
  engine::Prefs& p = engine::Prefs::global();
  p.setInt(SIGN_DAYS, d);
  p.setString(SIGN_AWARD, today(engine()));
  BoostType kind = BoostType::Coin;
  // day_ is between 1 and 7, so the index stays inside the table.
  int count = kCoins[d - 1];
  if (count > 0) {
    if (InitScript* profile = InitScript::Instance) profile->AddGems(count, 2, 1);
  } else {
    // Only days 3 and 4 have 0 coins, so whatever is not day 4 here is day 3, with an even chance
    // of either ball.
    kind = d == 4 ? BoostType::AimBoost
                  : engine::Random::global().value() < 0.5f ? BoostType::ColorBallBoost : BoostType::UpBallBoost;
    count = 1;
    BuyBoost(kind, 1, 0);
  }
  p.save();
  // With fewer cells than days the last cell takes the tick: day 7 with 5 cells marks index 4.
  if (!dayitems.empty()) setActive(dayitems[size_t(std::min(d, int(dayitems.size())) - 1)]->find("DayCheck"), true);
  // A still tween holds the tick on screen for 0.4 s (and reads as busy to whoever waits for the
  // screen); paid already, the panel then shows it and the calendar hides itself last.
  engine::GameObject* self = gameObject();
  engine::GameObject* panel = self->find("Image") ? self->find("Image") : self;
  engine().tweens().scale(panel, panel->localScale(), 0.4f).onComplete([self, kind, count] {
    BuyDone::Show(self->engine(), kind, 2, count, 1);
    self->setActive(false);
  });
}

void dailyBonus::gotToMainMenu() {
  // Nothing goes into the preferences, so the flag ends with the process and the streak is
  // untouched.
  putoff = true;
  gameObject()->setActive(false);
}

void dailyBonus::addCoin(int coins) {
  if (InitScript* profile = InitScript::Instance) profile->AddGems(coins, 2, 1);
  BuyDone::Show(engine(), BoostType::Coin, 2, coins, 1);
}
