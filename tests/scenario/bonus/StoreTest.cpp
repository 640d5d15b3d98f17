// Buying through the desktop store on the map, as a player does: shop, purchase prompt, result
// panel; each product granted by its id exactly once, also across a kill and duplicate reports.
#include <fstream>

#include "BonusRun.h"

namespace bonustest {
namespace {

constexpr const char* kShop = "until idle\ntap Canvas/ShopButton\nuntil idle\n";
// The order matches Case::boosts in the catalogue test, which pairs both arrays by index.
constexpr const char* kBoosts[] = {"AimBoost", "SwitchBallsBoost", "ColorBallBoost", "UpBallBoost", "BombBallBoost",
                                   "LineBallBoost"};

// Adds the store's own record, store-pending.json, to the player's data. pending() is read after
// play() has returned. pendingFile() has to come after player(), which deletes the data folder,
// and before play().
class Store : public BonusRun {
 protected:
  // The store's unconsumed purchases.
  Json pending() const {
    std::ifstream in(dir_ / "data/store-pending.json");
    return in ? Json::parse(in, nullptr, false)["pending"] : Json::array();
  }
  void pendingFile(const Json& records) {
    std::ofstream(dir_ / "data/store-pending.json") << Json{{"next", 9}, {"salt", "test"}, {"pending", records}}.dump();
  }
};

TEST_F(Store, EachProductIsGrantedByItsIdFromTheCatalogue) {
  // The numbers are the totals after the purchase for a player who starts with 25 coins and 3
  // lives. As pref() gives -1 for an absent key, -1 means that value was never written.
  struct Case {
    const char* what;
    const char* pack;
    const char* set;  // settings for the run
    int gems, noads, cap, lives;
    int boosts[6];    // in kBoosts order
    const char* event;
  };
  // The first two rows sit on either side of the ad limit: 25 + 10 = 35 coins keeps the ads, 25 +
  // 11 = 36 turns them off. The cap pack sets the cap to 12 and fills the lives from 3 to 12; the
  // gift pack adds boosts to that.
  const Case cases[] = {
      {"x 10 keeps the ads", "Pack1", "", 35, -1, -1, 3, {-1, -1, -1, -1, -1, -1}, "[Coin][Purchase]10"},
      {"x 11 switches them off", "Pack1", "--set store_pack_coins=11,22,60,130,200,280,750", 36, 1, -1, 3,
       {-1, -1, -1, -1, -1, -1}, "[Coin][Purchase]11"},
      {"x 750", "Pack7", "", 775, 1, -1, 3, {-1, -1, -1, -1, -1, -1}, "[Coin][Purchase]750"},
      {"the life cap", "Pack8", "", 25, -1, 12, 12, {-1, -1, -1, -1, -1, -1}, "[Coin][Purchase][LifeLimit]"},
      {"the gift pack", "GiftPacks", "", 25, -1, 12, 12, {1, 1, 2, 2, 2, 2}, "[Coin][Purchase][GiftPacks]"},
  };
  for (const Case& c : cases) {
    player({{"Lifes", 3}});
    ASSERT_EQ(play(std::string(kShop) + "tap Canvas/GemsShop/Image/Content/" + c.pack +
                       "\nuntil idle\nreport prompt.json\ntap Canvas/StorePrompt/Image/Confirm\nuntil idle\nreport got.json\n",
                   std::string("--scene map ") + c.set),
              0)
        << c.what << "\n" << out_;
    EXPECT_TRUE(shows(report("prompt.json"), "StorePrompt")) << c.what;
    Json got = report("got.json");
    EXPECT_TRUE(shows(got, "BuyDone")) << c.what;
    EXPECT_EQ(pref(got, "Gems"), c.gems) << c.what;
    EXPECT_EQ(pref(got, "noads"), c.noads) << c.what;
    EXPECT_EQ(pref(got, "nobannerads"), c.noads) << c.what;
    EXPECT_EQ(pref(got, "life_limit_string"), c.cap) << c.what;
    EXPECT_EQ(pref(got, "Lifes"), c.lives) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pref(got, kBoosts[i]), c.boosts[i]) << c.what << " " << kBoosts[i];
    EXPECT_EQ(pref(got, "tobuycoins"), 0) << c.what << ": nothing is waited for any more";
    EXPECT_EQ(pending(), Json::array()) << c.what << ": the purchase was consumed";
    bool reported = false;
    for (const auto& e : got["events"]) reported = reported || (e["name"] == c.event && e["params"]["scene"] == "map");
    EXPECT_TRUE(reported) << c.what << ": " << got["events"].dump();
  }
}

// In a level the coin shop closes as the purchase prompt opens, so the level plays on beneath it:
// the tap on the prompt's Confirm (which hides the prompt) is the prompt's, not a shot.
TEST_F(Store, ConfirmingAPurchaseInALevelFiresNoBall) {
  player({{"Lifes", 3}});
  ASSERT_EQ(play("until idle\ntap Canvas/SettingsButton\nuntil idle\ntap Canvas/MenuSettings/Image/Coins\nuntil idle\n"
                 "tap Canvas/GemsShop/Image/Content/Pack4\nuntil idle\nreport before.json\n"
                 "tap Canvas/StorePrompt/Image/Confirm\nuntil idle\nreport after.json\n",
                 "--level 30"),
            0)
      << out_;
  // The first report is taken with the prompt open, the second after Confirm. Equal moves, a score
  // of 0 and an empty shots list together rule out a ball fired by that tap.
  Json before = report("before.json"), after = report("after.json");
  ASSERT_TRUE(shows(before, "StorePrompt"));
  EXPECT_TRUE(shows(after, "BuyDone"));
  EXPECT_EQ(after["movesLeft"], before["movesLeft"]) << "no move spent";
  EXPECT_EQ(after["score"], 0);
  EXPECT_EQ(after["shots"].size(), 0u);
}

TEST_F(Store, CancelDeclineAndAnUnreachableStoreGrantNothingAndForgetTheWait) {
  struct Case {
    const char* what;
    const char* answer;  // the prompt's button, or "" when no prompt opens
    const char* set;
  };
  const Case cases[] = {
      {"cancelled", "Cancel", ""},
      {"payment declined", "Fail", ""},
      {"store unreachable", "", "--set store_available=0"},
  };
  for (const Case& c : cases) {
    player({{"Lifes", 3}});
    std::string script = std::string(kShop) + "tap Canvas/GemsShop/Image/Content/Pack3\nuntil idle\n";
    // The first character of an empty answer is the terminating NUL, so the unreachable store
    // skips this tap; no prompt is there to receive it.
    if (*c.answer) script += std::string("tap Canvas/StorePrompt/Image/") + c.answer + "\nuntil idle\n";
    ASSERT_EQ(play(script + "report end.json\n", std::string("--scene map ") + c.set), 0) << c.what << "\n" << out_;
    Json end = report("end.json");
    EXPECT_EQ(pref(end, "Gems"), 25) << c.what;
    EXPECT_EQ(pref(end, "Lifes"), 3) << c.what;
    // Accepts both -1, when the key was never written, and 0, when it was cleared.
    EXPECT_LE(pref(end, "tobuycoins"), 0) << c.what << ": nothing is waited for";
    EXPECT_FALSE(shows(end, "BuyDone")) << c.what;
    // Opening the prompt closes the shop, so it is gone after Cancel and Fail and still shown only
    // when no prompt opened.
    EXPECT_EQ(shows(end, "GemsShop"), !*c.answer) << c.what << ": an unreachable store keeps the shop open";
  }
}

TEST_F(Store, AKillBetweenPurchaseAndGrantGrantsOnceAtTheNextStart) {
  player({});
  // No "until idle" stands between Confirm and kill, so the run is cut off before it can settle.
  // The 22 coins then arrive once at the next start: 25 + 22 = 47, where a second grant would give
  // 69.
  ASSERT_EQ(play(std::string(kShop) +
                 "tap Canvas/GemsShop/Image/Content/Pack2\nuntil idle\ntap Canvas/StorePrompt/Image/Confirm\n"
                 "kill\nuntil idle\nreport back.json\nrestart\nuntil idle\nreport again.json\n"),
            0)
      << out_;
  EXPECT_EQ(pref(report("back.json"), "Gems"), 47) << "22 coins, once";
  EXPECT_EQ(pref(report("again.json"), "Gems"), 47) << "a second start grants nothing more";
  EXPECT_EQ(pending(), Json::array());
}

TEST_F(Store, PurchasesReportedAgainAtStartAreGrantedOnlyIfTheyWereNot) {
  // The transaction identifies one purchase, the product what was bought. Two equal records are
  // therefore one purchase reported twice and pay once.
  const Json tie2 = {{"transaction", "T2"}, {"product", "com.Quorvane.Plinkora.tie2"}};
  const Json tie3 = {{"transaction", "T3"}, {"product", "com.Quorvane.Plinkora.tie3"}};
  const Json unknown = {{"transaction", "T9"}, {"product", "com.example.other"}};
  struct Case {
    const char* what;
    Json records;
    std::string granted;  // "store_granted" before the start
    int gems, cap;
    Json left;            // still unconsumed afterwards
    std::string set = {};  // settings of the run
  };
  // The position in the list decides what a product pays: com.example.other comes first, in the
  // place of Pack1, so it pays 10 coins and 25 becomes 35. In the same way tie2 is second and tie3
  // eighth.
  const std::string sellsOther =
      "--set store_products=com.example.other,com.Quorvane.Plinkora.tie2,com.Quorvane.Plinkora.tie5,"
      "com.Quorvane.Plinkora.tie10,com.Quorvane.Plinkora.tie15,com.Quorvane.Plinkora.tie20,"
      "com.Quorvane.Plinkora.tie50,com.Quorvane.Plinkora.tie3,com.Quorvane.Plinkora.tie5.gift";
  // A transaction already in store_granted pays nothing, so the coins stay at 25, but it still
  // leaves the pending list. An unknown product pays nothing either and stays listed, so a later
  // catalogue can grant it.
  const Case cases[] = {
      {"a purchase made while the game was closed", Json::array({tie2}), "", 47, -1, Json::array()},
      {"one reported twice", Json::array({tie2, tie2}), "", 47, -1, Json::array()},
      {"one granted before the kill, not yet consumed", Json::array({tie2}), "T2", 25, -1, Json::array()},
      {"the cap pack reported twice", Json::array({tie3, tie3}), "", 25, 12, Json::array()},
      {"an id the catalogue lacks stays for later", Json::array({unknown}), "", 25, -1, Json::array({unknown})},
      {"and is granted once the catalogue sells it", Json::array({unknown}), "", 35, -1, Json::array(), sellsOther},
  };
  for (const Case& c : cases) {
    player({}, c.granted.empty() ? std::map<std::string, std::string>{}
                                 : std::map<std::string, std::string>{{"store_granted", c.granted}});
    pendingFile(c.records);
    ASSERT_EQ(play("until idle\nreport start.json\nrestart\nuntil idle\nreport again.json\n", c.set), 0) << c.what << out_;
    // The two reports have to agree: the restart in between would raise the coins again if the
    // grant were not remembered.
    for (const char* r : {"start.json", "again.json"}) {
      EXPECT_EQ(pref(report(r), "Gems"), c.gems) << c.what << " " << r;
      EXPECT_EQ(pref(report(r), "life_limit_string"), c.cap) << c.what << " " << r;
    }
    EXPECT_EQ(pending(), c.left) << c.what;
  }
}

TEST_F(Store, AnUnreadablePendingFileIsKeptAsideAndBuyingGoesOn) {
  player({});
  // The object is never closed, so this is no valid JSON. The program has to keep these bytes
  // unchanged in the .unreadable file, and Pack1 still has to sell: 25 + 10 = 35 coins, with
  // nothing left pending.
  std::ofstream(dir_ / "data/store-pending.json") << "{\"next\": \"x\", \"pending\": 3";
  ASSERT_EQ(play(std::string(kShop) +
                 "tap Canvas/GemsShop/Image/Content/Pack1\nuntil idle\ntap Canvas/StorePrompt/Image/Confirm\n"
                 "until idle\nreport got.json\n"),
            0)
      << out_;
  EXPECT_NE(out_.find("cannot be read"), std::string::npos) << out_;
  std::ifstream aside(dir_ / "data/store-pending.json.unreadable");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"next\": \"x\", \"pending\": 3");
  EXPECT_EQ(pref(report("got.json"), "Gems"), 35);
  EXPECT_EQ(pending(), Json::array());
}

}  // namespace
}  // namespace bonustest
