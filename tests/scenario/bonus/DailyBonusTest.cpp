// The daily calendar on the map through the app, the clock set by the script: which day a sign-in
// pays across month, leap-year and year ends, and the streak moving once per signed date only.
#include <algorithm>

#include "BonusRun.h"

namespace bonustest {
namespace {

constexpr const char* kSign = "until idle\nreport open.json\ntap Canvas/DailyReawrd/Image/Sign\nuntil idle\nreport signed.json\n";

using DailyBonus = BonusRun;

TEST_F(DailyBonus, TheDaySignedFollowsTheLastSignInByTheCalendar) {
  struct Case {
    const char* what;
    const char* last;  // "SignAward" before ("" none)
    int days;          // "SignDays" before
    const char* now;   // the clock
    int day;           // the day signed
    int coins;         // what it paid
    const char* stored;  // "SignAward" after
  };
  const Case cases[] = {
      {"first run", "", 0, "2027-01-01T12:00:00", 1, 1, "1/1/2027"},
      {"2/28 to 3/1 in 2023", "2/28/2023", 1, "2023-03-01T09:00:00", 2, 2, "3/1/2023"},
      {"2/28 to 3/1 in 2024 skips the 29th", "2/28/2024", 1, "2024-03-01T09:00:00", 1, 1, "3/1/2024"},
      {"2/29 to 3/1 in 2024", "2/29/2024", 5, "2024-03-01T09:00:00", 6, 5, "3/1/2024"},
      {"12/31 to 1/1", "12/31/2023", 4, "2024-01-01T09:00:00", 5, 4, "1/1/2024"},
      {"day 6 to day 7", "5/10/2027", 6, "2027-05-11T23:59:00", 7, 10, "5/11/2027"},
      {"day 7 to day 1", "5/10/2027", 7, "2027-05-11T00:00:00", 1, 1, "5/11/2027"},
      {"a day missed", "5/10/2027", 3, "2027-05-12T12:00:00", 1, 1, "5/12/2027"},
      {"the clock set back", "5/10/2027", 3, "2027-05-09T12:00:00", 1, 1, "5/9/2027"},
      {"an unreadable date", "13/45/20x7", 3, "2027-05-11T12:00:00", 1, 1, "5/11/2027"},
  };
  for (const Case& c : cases) {
    player({{"SignDays", c.days}}, {{"SignAward", c.last}});
    ASSERT_EQ(play(std::string("clock ") + c.now + "\n" + kSign), 0) << c.what << "\n" << out_;
    EXPECT_TRUE(shows(report("open.json"), "DailyReawrd")) << c.what;
    EXPECT_EQ(pref(report("open.json"), "SignDays"), c.days) << c.what << ": opening the calendar moves nothing";
    Json s = report("signed.json");
    EXPECT_EQ(pref(s, "SignDays"), c.day) << c.what;
    EXPECT_EQ(pref(s, "Gems"), 25 + c.coins) << c.what;
    EXPECT_EQ(s["prefs"].value("SignAward", ""), c.stored) << c.what;
    EXPECT_FALSE(shows(s, "DailyReawrd")) << c.what;
    EXPECT_TRUE(shows(s, "BuyDone")) << c.what;
    ASSERT_FALSE(s["events"].empty()) << c.what;
    EXPECT_EQ(s["events"].back()["name"], "[Sign]" + std::to_string(c.day)) << c.what;
  }
}

TEST_F(DailyBonus, DaysThreeAndFourPayABoost) {
  for (int days : {2, 3}) {
    player({{"SignDays", days}}, {{"SignAward", "12/31/2026"}});
    ASSERT_EQ(play(kSign), 0) << out_;
    Json s = report("signed.json");
    EXPECT_EQ(pref(s, "Gems"), 25) << "day " << days + 1;
    if (days == 3) EXPECT_EQ(pref(s, "AimBoost"), 1);
    else EXPECT_EQ(std::max(pref(s, "ColorBallBoost"), 0) + std::max(pref(s, "UpBallBoost"), 0), 1);
  }
}

TEST_F(DailyBonus, AVideoDoublesTheDaysCoins) {
  player({{"SignDays", 5}}, {{"SignAward", "12/31/2026"}});
  ASSERT_EQ(play(std::string(kSign) + "tap Canvas/BuyDone/Image/DoubleAd/Double\nuntil idle\nreport doubled.json\n"), 0)
      << out_;
  EXPECT_EQ(pref(report("signed.json"), "Gems"), 30) << "day 6: 5 coins";
  EXPECT_EQ(pref(report("doubled.json"), "Gems"), 35);
}

TEST_F(DailyBonus, TheStreakMovesOncePerSignedDateAndAKillMidAnimationLosesNothing) {
  player({{"SignDays", 1}}, {{"SignAward", "12/31/2026"}});
  ASSERT_EQ(play("until idle\n"
                 // Seen and put off: nothing moves; not asked again in this run, but at the next start.
                 "tap Canvas/DailyReawrd/Image/Close\nuntil idle\n"
                 "tap Canvas/Back\nuntil idle\ntap Canvas/PlayMain\nuntil idle\nreport later.json\n"
                 "restart\nuntil idle\ntap Canvas/PlayMain\nuntil idle\nreport again.json\n"
                 // Signed, and the game killed before the tick's pause is over.
                 "tap Canvas/DailyReawrd/Image/Sign\nkill\nuntil idle\ntap Canvas/PlayMain\nuntil idle\n"
                 "report killed.json\n"
                 // The next day, in a new run.
                 "clock +86400s\nrestart\nuntil idle\ntap Canvas/PlayMain\nuntil idle\nreport next.json\n"
                 "tap Canvas/DailyReawrd/Image/Sign\nuntil idle\nreport day3.json\n"),
            0)
      << out_;
  EXPECT_FALSE(shows(report("later.json"), "DailyReawrd"));
  Json again = report("again.json");
  EXPECT_TRUE(shows(again, "DailyReawrd"));
  EXPECT_EQ(pref(again, "SignDays"), 1);
  Json killed = report("killed.json");
  EXPECT_FALSE(shows(killed, "DailyReawrd")) << "signed today: no calendar after the restart";
  EXPECT_EQ(pref(killed, "SignDays"), 2);
  EXPECT_EQ(pref(killed, "Gems"), 27) << "day 2 paid once";
  EXPECT_TRUE(shows(report("next.json"), "DailyReawrd"));
  EXPECT_EQ(pref(report("day3.json"), "SignDays"), 3);
}

}  // namespace
}  // namespace bonustest
