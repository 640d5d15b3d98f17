// The lucky wheels through the app: the map's gift boxes and the free and paid spins when a level
// runs out of moves, the clock set by the script; a kill mid-spin pays the prize at the next start.
#include "BonusRun.h"

namespace bonustest {
namespace {

// Stars on the first levels, so the map opens up to the level after `last`.
std::map<std::string, int> starsTo(int last, std::map<std::string, int> more = {}) {
  for (int n = 1; n <= last; ++n) {
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", n);
    more[key] = 1;
  }
  return more;
}

constexpr const char* kPrizes = "3 2 5 10 1 7";

class LuckySpin : public BonusRun {
 protected:
  // Level 2 shot into the right wall for all its moves: the out-of-moves dialog is open.
  std::string lose() {
    fs::copy_file(dir_ / "data" / engine::Prefs::kFileName, dir_ / "keep.sqlite", fs::copy_options::overwrite_existing);
    EXPECT_EQ(play("until idle\nreport moves.json\n", "--level 2"), 0) << out_;
    fs::copy_file(dir_ / "keep.sqlite", dir_ / "data" / engine::Prefs::kFileName, fs::copy_options::overwrite_existing);
    std::string s = "seed 1\n";
    s += "until idle\n";
    for (int i = 0, n = report("moves.json")["movesLeft"]; i < n; ++i) s += "shoot 70\n";
    return s + "until idle\nwait 2s\n";
  }
  static bool aCoinPrize(int coins) { return std::string(" ") .append(kPrizes).append(" ").find(" " + std::to_string(coins) + " ") != std::string::npos; }
};

TEST_F(LuckySpin, AnOpenGiftBoxSpinsTheCoinWheelOnceALockedOneNever) {
  player(starsTo(3));
  // The box after level 7 sits under the top bar until the map is pulled down a little, the box
  // after level 3 above the bottom row once it is pushed back.
  ASSERT_EQ(play("until idle\npress 540 900\ndrag 540 1050\nrelease 540 1050\nuntil idle\n"
                 "tap Canvas/Map/Content/Gift7\nuntil idle\nreport locked.json\n"
                 "press 540 1050\ndrag 540 900\nrelease 540 900\nuntil idle\n"
                 "tap Canvas/Map/Content/Gift3\nuntil idle\nreport wheel.json\n"
                 "tap Canvas/LuckyBonus/Image/Spin\nuntil idle\nreport won.json\n"
                 "tap Canvas/BuyDone/Image/Close\nuntil idle\n"
                 "tap Canvas/Map/Content/Gift3\nuntil idle\nreport again.json\n"),
            0)
      << out_;
  EXPECT_FALSE(shows(report("locked.json"), "LuckyBonus")) << "the level after 7 is locked";
  Json wheel = report("wheel.json");
  EXPECT_TRUE(shows(wheel, "LuckyBonus"));
  EXPECT_EQ(pref(wheel, "gift3"), -1) << "opened only when the spin starts";
  Json won = report("won.json");
  EXPECT_FALSE(shows(won, "LuckyBonus"));
  EXPECT_TRUE(shows(won, "BuyDone"));
  EXPECT_TRUE(aCoinPrize(pref(won, "Gems") - 25)) << pref(won, "Gems");
  EXPECT_EQ(pref(won, "gift3"), 1);
  EXPECT_EQ(pref(won, "luck_pending_amount"), 0);
  EXPECT_FALSE(shows(report("again.json"), "LuckyBonus")) << "an opened box stays opened";
}

TEST_F(LuckySpin, AKillMidSpinPaysThePrizeOnceAtTheNextStart) {
  player(starsTo(3));
  ASSERT_EQ(play("until idle\ntap Canvas/Map/Content/Gift3\nuntil idle\n"
                 "tap Canvas/LuckyBonus/Image/Spin\nwait 1s\nreport spinning.json\nkill\nuntil idle\nreport back.json\n"
                 "restart\nuntil idle\nreport again.json\n"),
            0)
      << out_;
  Json spinning = report("spinning.json");
  int prize = pref(spinning, "luck_pending_amount");
  EXPECT_TRUE(aCoinPrize(prize)) << prize;
  EXPECT_EQ(pref(spinning, "Gems"), 25) << "not paid while the wheel turns";
  EXPECT_EQ(pref(spinning, "gift3"), 1) << "the box is opened with its prize drawn";
  EXPECT_EQ(pref(report("back.json"), "Gems"), 25 + prize);
  EXPECT_EQ(pref(report("again.json"), "Gems"), 25 + prize) << "paid once";
}

TEST_F(LuckySpin, OutOfMovesOffersThreeFreeSpinsAtMostOneADayThenSpinsForCoins) {
  struct Case {
    const char* what;
    int count;        // "free_luck_turntable_count" before
    int lastday;      // "lastday" before
    bool free;        // a free spin is offered
  };
  // The headless clock starts on 2027-01-01.
  const Case cases[] = {
      {"the first", 1, 0, true},
      {"the third, a day after the second", 3, 20261231, true},
      {"no fourth", 4, 20261231, false},
      {"never two on one day", 2, 20270101, false},
      {"the same day of another year is another day", 2, 20260101, true},
  };
  for (const Case& c : cases) {
    player({{"Gems", 10}, {"free_luck_turntable_count", c.count}, {"lastday", c.lastday}});
    std::string button = c.free ? "FreeSpin" : "PaySpin";
    ASSERT_EQ(play(lose() + "tap Canvas/MenuPreGameOver/Image/" + button +
                       "\nuntil idle\ntap Canvas/LuckyBonus/Image/Spin\nuntil idle\nreport spun.json\n",
                   "--level 2"),
              0)
        << c.what << "\n" << out_;
    Json spun = report("spun.json");
    EXPECT_EQ(pref(spun, "Gems"), c.free ? 10 : 7) << c.what;
    EXPECT_EQ(pref(spun, "free_luck_turntable_count"), c.free ? c.count + 1 : c.count) << c.what;
    EXPECT_EQ(pref(spun, "lastday"), c.free ? 20270101 : c.lastday) << c.what;
    EXPECT_FALSE(shows(spun, "LuckyBonus")) << c.what;
    // Moves won continue the level; none leave the out-of-moves dialog open.
    bool dialog = spun["dialogs"] == Json::array({"MenuPreGameOver"});
    EXPECT_EQ(dialog, spun["movesLeft"] == 0) << c.what << " " << spun["movesLeft"];
  }
}

TEST_F(LuckySpin, AVideoPaysForASpinAndTheResultPanelDoublesTheMovesWon) {
  player({{"Gems", 10}, {"free_luck_turntable_count", 4}});
  const std::string spin = lose() +
                           "tap Canvas/MenuPreGameOver/Image/VideoSpin\nuntil idle\nreport wheel.json\n"
                           "tap Canvas/LuckyBonus/Image/Spin\nuntil idle\nreport spun.json\n";
  ASSERT_EQ(play(spin + "tap Canvas/BuyDone/Image/DoubleAd/Double\nuntil idle\nreport doubled.json\n", "--level 2"), 0)
      << out_;
  EXPECT_TRUE(shows(report("wheel.json"), "LuckyBonus")) << "the video's payout opens the wheel";
  Json spun = report("spun.json");
  EXPECT_EQ(pref(spun, "Gems"), 10) << "the video paid for the spin";
  EXPECT_EQ(pref(spun, "free_luck_turntable_count"), 4);
  ASSERT_GT(spun["movesLeft"], 0) << "this seed's spin wins moves";
  EXPECT_TRUE(shows(spun, "BuyDone")) << "the moves won, with the offer to double them";
  EXPECT_EQ(report("doubled.json")["movesLeft"], 2 * spun["movesLeft"].get<int>());
}

TEST_F(LuckySpin, TheLivesShopSpinsTheLivesWheelFreeThenForCoins) {
  player({{"Lifes", 2}, {"Gems", 10}});
  const std::string open = "tap Canvas/SettingsButton\nuntil idle\ntap Canvas/MenuSettings/Image/Lives\nuntil idle\n";
  // Level 9 opens without a tutorial or help page.
  ASSERT_EQ(play("until idle\n" + open + "tap Canvas/LiveShop/Image/FreeSpin\nuntil idle\n" +
                     "tap Canvas/LuckyBonus/Image/Spin\nuntil idle\nreport free.json\n"
                     "tap Canvas/BuyDone/Image/Close\nuntil idle\n" +
                     // The shop stayed open under the wheel.
                     "tap Canvas/LiveShop/Image/PaySpin\nuntil idle\n"
                     "tap Canvas/LuckyBonus/Image/Spin\nuntil idle\nreport paid.json\n",
                 "--level 9"),
            0)
      << out_;
  Json free = report("free.json"), paid = report("paid.json");
  int won = pref(free, "Lifes") - 2;
  EXPECT_GE(won, 1);
  EXPECT_LE(won, 6);
  EXPECT_EQ(pref(free, "Gems"), 10);
  EXPECT_EQ(pref(free, "free_luck_turntable_count_life"), 2);
  EXPECT_EQ(pref(free, "lastday_life"), 20270101);
  EXPECT_EQ(pref(paid, "Gems"), 7) << "the second spin of the day is paid";
  EXPECT_GT(pref(paid, "Lifes"), pref(free, "Lifes"));
  EXPECT_LE(pref(paid, "Lifes"), 8) << "never above the cap";
}

TEST_F(LuckySpin, TheMapsLivesPanelOffersOneSpinBesideTheRefill) {
  const std::string open = "until idle\ntap Canvas/TopBar/LivesIcon\nuntil idle\n";
  // A free spin while the day's allowance lasts: the shop closes under the lives wheel.
  player({{"Lifes", 2}, {"Gems", 10}});
  ASSERT_EQ(play(open + "tap Canvas/BoostShop/onlyoneitem/FreeSpin\nuntil idle\nreport wheel.json\n"
                        "tap Canvas/LuckyBonus/Image/Spin\nuntil idle\nreport free.json\n"),
            0)
      << out_;
  EXPECT_EQ(report("wheel.json")["dialogs"], Json::array()) << "the boost shop closed";
  Json free = report("free.json");
  EXPECT_GT(pref(free, "Lifes"), 2);
  EXPECT_EQ(pref(free, "Gems"), 10);
  EXPECT_EQ(pref(free, "lastday_life"), 20270101);

  // The free spin used today and too few coins for a paid one: the video spin, which the free one
  // does not stand beside.
  player({{"Lifes", 2}, {"Gems", 2}, {"lastday_life", 20270101}});
  EXPECT_NE(play(open + "tap Canvas/BoostShop/onlyoneitem/FreeSpin\n"), 0) << "no free spin is offered";
  ASSERT_EQ(play(open + "tap Canvas/BoostShop/onlyoneitem/VideoSpin\nuntil idle\nreport video.json\n"), 0) << out_;
  Json video = report("video.json");
  EXPECT_TRUE(shows(video, "LuckyBonus")) << "the video's payout opens the lives wheel";
  EXPECT_EQ(video["dialogs"], Json::array()) << "the boost shop closed";
  EXPECT_EQ(pref(video, "Gems"), 2);
}

}  // namespace
}  // namespace bonustest
