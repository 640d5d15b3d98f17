// The dialogs of a level as a player meets them, through the app: running out of moves, the coin
// shop, the lost-level dialog and its skip, the settings panel, and taps that close dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Level 2 opens with its help page and its tutorial dialog: a player's tap closes each.
const std::string kCloseTutorials = "tap Canvas/YinDaoTarget\ntap Canvas/Tutorial/Page/Image/Close\n";


// Each test runs the built app as its own process in a scratch folder. Stored values go in through
// player(), taps through the script that play() writes, and results come back through the report
// files the script asks for. Call player() before play() or lose(), since both run on whatever the
// data folder holds. Reports stay in the folder from one play to the next until a play writes the
// same name again.
class Dialogs : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folders.
  // Clearing first matters because an id can come round again and because the tests of one process
  // share the path.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plinkora-dialogs-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A returning player with these values stored, on level 2.
  void player(const std::map<std::string, int>& values) {
    // A second player() in one test starts from an empty store, so nothing the earlier play saved,
    // such as a counted loss, reaches the next one.
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    engine::Prefs p(dir_ / "data" / engine::Prefs::kFileName);
    // The keys must stay spelled as they are: "Lifes" is also the name the tests read back from
    // the reports.
    p.setInt("Lauched", 1);
    p.setInt("Lifes", 5);
    p.setInt("OpenLevel", 2);
    // The test's values go in after the defaults and can replace them: {"Lifes", 8} takes the
    // place of the 5 above.
    for (const auto& [k, v] : values) p.setInt(k, v);
    // A fatal assertion in a helper returns from the helper only; the test is marked failed but
    // goes on.
    ASSERT_TRUE(p.save());
  }
  // Plays the script on level 2; the exit status.
  int play(const std::string& script) {
    // The unnamed stream is closed at the end of the statement, so the script is complete on disk
    // before the app starts.
    std::ofstream(dir_ / "script.txt") << script;
    // The cd makes the relative names, both those of the command line and those of the script's
    // own reports, land in the scratch folder.
    Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                           "/src/app/plinkora --headless --level 2 --data-dir data --input script.txt"
                           " --report end.json");
    // Kept for the failure messages, which print the output of the latest play.
    out_ = r.out;
    return r.status;
  }
  // A missing file gives null, and text that is not JSON gives a discarded value, as parsing is
  // told not to throw.
  Json report(const std::string& name) const {
    std::ifstream in(dir_ / name);
    return in ? Json::parse(in, nullptr, false) : Json();
  }
  // -1 stands for a key that was not stored at all, which a stored 0 would not show. The report
  // must hold a "prefs" object, since reading through a const reference adds none.
  static int pref(const Json& r, const char* key) { return r["prefs"].value(key, -1); }
  // Level 2 shot into the right wall for all its moves (more after losses) runs out of them.
  std::string lose() {
    // The number of moves is learned by a trial run on the player's own store. The store is copied
    // away first and put back after, so that whatever the trial saved does not count in the play
    // that follows. As lose() is called while play()'s argument is built, the trial ends before
    // the real script is written.
    fs::copy_file(dir_ / "data" / engine::Prefs::kFileName, dir_ / "keep.sqlite", fs::copy_options::overwrite_existing);
    EXPECT_EQ(play("until idle\nreport moves.json\n"), 0) << out_;
    fs::copy_file(dir_ / "keep.sqlite", dir_ / "data" / engine::Prefs::kFileName, fs::copy_options::overwrite_existing);
    std::string s = "seed 1\nuntil idle\n";
    // One shot for each move left: a report of 20 moves gives 20 lines. The count is read once,
    // before the first pass.
    for (int i = 0, n = report("moves.json")["movesLeft"]; i < n; ++i) s += "shoot 70\n";
    // Callers go straight on to report or tap the out-of-moves dialog, so the script waits two
    // seconds beyond idle.
    return s + "until idle\nwait 2s\n";
  }

  fs::path dir_;
  std::string out_;
};

// The two players stand on either side of the price: 7 coins are spent down to 0, while 6 are one
// short and stay 6.
TEST_F(Dialogs, OutOfMovesContinuesForSevenCoinsOrOpensTheCoinShop) {
  player({{"Gems", 7}});
  ASSERT_EQ(play(lose() +
                 "report over.json\n"
                 "tap Canvas/MenuPreGameOver/Image/Continue\n"
                 "until idle\n"
                 "report continued.json\n"
                 "tap Canvas/BuyDone/Image/Close\n"
                 "until idle\n"
                 "shoot 70\n"
                 "until idle\n"
                 "report shot.json\n"),
            0)
      << out_;
  // The reports were taken in the middle of the script, so one play gives the state before the
  // purchase, after it and after the next shot.
  Json over = report("over.json");
  EXPECT_EQ(over["dialogs"], Json::array({"MenuPreGameOver"}));
  EXPECT_EQ(over["movesLeft"], 0);
  Json cont = report("continued.json");
  // The level stood at 0 moves, so these 5 are exactly what the purchase added; the single shot
  // that follows leaves 4.
  EXPECT_EQ(cont["movesLeft"], 5);
  EXPECT_EQ(pref(cont, "Gems"), 0);
  EXPECT_EQ(cont["state"], "Playing");
  EXPECT_EQ(cont["dialogs"], Json::array());
  // The result panel is listed under "panels" and not "dialogs", which is why the dialogs are
  // empty while it is still open.
  EXPECT_EQ(cont["panels"], Json::array({"BuyDone"})) << "the result panel tells the five moves";
  EXPECT_EQ(pref(cont, "LevelFail2"), -1) << "a continued level is not lost";
  EXPECT_EQ(report("shot.json")["movesLeft"], 4) << "the bought moves are played";

  player({{"Gems", 6}});
  // Closing the coin shop leads back to the out-of-moves dialog, and it is that dialog's own close
  // button that gives the level up.
  ASSERT_EQ(play(lose() +
                 "tap Canvas/MenuPreGameOver/Image/Continue\n"
                 "until idle\n"
                 "report shop.json\n"
                 "tap Canvas/GemsShop/Image/Close\n"
                 "tap Canvas/MenuPreGameOver/Image/Close\n"
                 "until idle\n"
                 "report lost.json\n"),
            0)
      << out_;
  Json shop = report("shop.json");
  // The coin shop is open: the script closed it (the report lists menus and dialogs, not shops).
  EXPECT_EQ(pref(shop, "Gems"), 6) << "nothing charged";
  EXPECT_EQ(shop["movesLeft"], 0);
  Json lost = report("lost.json");
  EXPECT_EQ(lost["dialogs"], Json::array({"MenuGameOver"}));
  // The player started without this key, so 1 is the loss of this play alone.
  EXPECT_EQ(pref(lost, "LevelFail2"), 1);
}

TEST_F(Dialogs, TheSkipOfferComesWithTheSeventhLoss) {
  // The closing tap turns running out of moves into a counted loss. Call this after player(),
  // since lose() plays a trial on the stored values.
  auto giveUp = [&] { return lose() + "tap Canvas/MenuPreGameOver/Image/Close\nuntil idle\n"; };
  // The sixth loss: retry only, no skip button to tap.
  player({{"Gems", 20}, {"LevelFail2", 5}});
  // Five stored losses and the one played here make six, one short of the offer. Status 3 is how
  // the app ends when the script stops at a tap it cannot make.
  EXPECT_EQ(play(giveUp() + "tap Canvas/MenuGameOver/Image/RetryWithSkipLevel/Skip\n"), 3) << out_;
  // The play above has already counted its loss. Without a new player the next loss would be the
  // seventh, and the dialog would carry the offer.
  player({{"Gems", 20}, {"LevelFail2", 5}});
  EXPECT_EQ(play(giveUp() + "tap Canvas/MenuGameOver/Image/OnlyRetry/Map\nuntil idle\nreport map.json\n"), 0)
      << out_;
  EXPECT_EQ(report("map.json")["scene"], Json::array({"map"}));

  // The first three fields are stored before the play; the scene and the After fields are what the
  // report must show once the skip was tapped.
  struct Skip {
    int gems, stars, score;
    const char* scene;
    int gemsAfter, starsAfter, lifesAfter;
  };
  // The skip costs 10 coins: 10 leaves 0, while 9 is refused. A paid skip also lifts the lives
  // from the 5 that player() stores to 6; the refused one leaves them at 5.
  const Skip cases[] = {
      {10, 3, 9999, "map", 0, 3, 6},   // stars and score kept
      {10, 0, 0, "map", 0, 2, 6},      // two stars and the two-star score given
      {9, 0, 0, "game", 9, 0, 5},      // too few coins: the coin shop, nothing charged
  };
  for (const Skip& c : cases) {
    // Six stored losses make the one in giveUp() the seventh, so the skip button is there. Level 2
    // is written "002" in the star key and plain in the score key.
    player({{"Gems", c.gems}, {"LevelFail2", 6}, {"Level.002.StarsCount", c.stars}, {"Score2", c.score}});
    // Too few coins leave the coin shop open, for the script to close.
    ASSERT_EQ(play(giveUp() + "tap Canvas/MenuGameOver/Image/RetryWithSkipLevel/Skip\nuntil idle\nreport skipped.json\n" +
                   (c.gems < 10 ? "tap Canvas/GemsShop/Image/Close\n" : "")),
              0)
        << out_;
    Json r = report("skipped.json");
    // The report lists scenes in an array; the last entry is the one compared.
    EXPECT_EQ(r["scene"].back(), c.scene) << c.gems;
    EXPECT_EQ(pref(r, "Gems"), c.gemsAfter) << c.gems;
    EXPECT_EQ(pref(r, "Level.002.StarsCount"), c.starsAfter) << c.gems;
    EXPECT_EQ(pref(r, "Lifes"), c.lifesAfter) << c.gems;
    if (c.stars == 3) {
      EXPECT_EQ(pref(r, "Score2"), 9999);
    }
    // Both conditions are needed, because the refused row also starts with no stars but is given
    // no score. The stored score was 0, so a value above it was written during the play.
    if (c.stars == 0 && c.gems == 10) {
      EXPECT_GT(pref(r, "Score2"), 0) << "the two-star score";
    }
  }
}

// One script walks through the settings, the pause menu and the leave prompt, then restarts. The
// second half runs the map on the same data folder, so it begins with the values the first half
// saved.
TEST_F(Dialogs, SettingsSurviveARestartAndDialogTapsFireNoBall) {
  player({{"Gems", 3}});
  // The tutorials are closed before start.json is taken, so that report is a baseline with only
  // the dialog taps between it and closed.json.
  ASSERT_EQ(play("seed 1\n"
                 "until idle\n" + kCloseTutorials +
                 "report start.json\n"
                 "tap Canvas/SettingsButton\n"
                 "until idle\n"
                 "report settings.json\n"
                 "tap Canvas/MenuSettings/Image/Sound\n"
                 "tap Canvas/MenuSettings/Image/Music\n"
                 "tap Canvas/MenuSettings/Image/Close\n"
                 "until idle\n"
                 "tap Canvas/BackButton\n"
                 "until idle\n"
                 "report menu.json\n"
                 "tap Canvas/GameMenuDialog/Image/Quit\n"
                 "until idle\n"
                 "tap Canvas/BackDialog/Image/No\n"
                 "until idle\n"
                 "tap Canvas/GameMenuDialog/Image/Resume\n"
                 "until idle\n"
                 "back\n"
                 "until idle\n"
                 "tap Canvas/BackDialog/Image/No\n"
                 "until idle\n"
                 "report closed.json\n"
                 "restart\n"
                 "until idle\n"
                 "report restarted.json\n"),
            0)
      << out_;
  EXPECT_EQ(report("settings.json")["dialogs"], Json::array({"MenuSettings"}));
  EXPECT_EQ(report("menu.json")["dialogs"], Json::array({"GameMenuDialog"}));
  Json start = report("start.json"), closed = report("closed.json");
  EXPECT_EQ(closed["dialogs"], Json::array());
  EXPECT_EQ(closed["movesLeft"], start["movesLeft"]) << "no tap on a dialog fired a ball";
  EXPECT_EQ(closed["boardHash"], start["boardHash"]);
  Json again = report("restarted.json");
  // player() stored neither key, so a 0 here, and not -1, shows the switch was written and
  // outlived the restart.
  EXPECT_EQ(pref(again, "Sound"), 0);
  EXPECT_EQ(pref(again, "Music"), 0);

  // The map's menu switches them back on.
  std::ofstream(dir_ / "script.txt") << "until idle\ntap Canvas/DailyReawrd/Image/Close\nuntil idle\n"
                                        "tap Canvas/SettingsButton\nuntil idle\nreport menu.json\n"
                                        "tap Canvas/MapMenuDialog/Image/Sound\ntap Canvas/MapMenuDialog/Image/Music\n"
                                        "tap Canvas/MapMenuDialog/Image/Close\nuntil idle\n";
  // play() is tied to level 2, so the map is started by hand. There is no player() call in
  // between, as that would wipe the two switches being tested.
  Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene map --data-dir data --input script.txt --report end.json");
  ASSERT_EQ(r.status, 0) << r.out;
  // This play wrote menu.json over the level's file of the same name.
  EXPECT_EQ(report("menu.json")["dialogs"], Json::array({"MapMenuDialog"}));
  Json map = report("end.json");
  EXPECT_EQ(pref(map, "Sound"), 1);
  EXPECT_EQ(pref(map, "Music"), 1);
  EXPECT_EQ(map["dialogs"], Json::array());
}

// The refill costs 12 coins and fills the lives to 8. With 12 coins the player ends at 0 and 8;
// with 11 nothing moves and the coin shop opens.
TEST_F(Dialogs, TheLivesShopChargesThePriceItShows) {
  const struct {
    int gems, gemsAfter, lifesAfter;
  } cases[] = {{12, 0, 8}, {11, 11, 5}};
  for (const auto& c : cases) {
    player({{"Gems", c.gems}});
    ASSERT_EQ(play("until idle\n" + kCloseTutorials + "tap Canvas/SettingsButton\nuntil idle\ntap Canvas/MenuSettings/Image/Lives\n"
                   "until idle\ntap Canvas/LiveShop/Image/Refill\nuntil idle\nreport refilled.json\n" +
                   std::string(c.gems < 12 ? "tap Canvas/GemsShop/Image/Close\n" : "")),
              0)
        << out_;
    // In the 11-coin case this report was taken with the coin shop still open, so it shows the
    // state right after the refusal.
    Json r = report("refilled.json");
    EXPECT_EQ(pref(r, "Gems"), c.gemsAfter) << c.gems;
    EXPECT_EQ(pref(r, "Lifes"), c.lifesAfter) << c.gems;
  }
}

TEST_F(Dialogs, TheLivesButtonOpensThePanelWhenTheLivesAreFullAndItSellsNoRefill) {
  const std::string open = "until idle\n" + kCloseTutorials +
                           "tap Canvas/SettingsButton\nuntil idle\ntap Canvas/MenuSettings/Image/Lives\nuntil idle\n";
  // The panel is there to close.
  player({{"Gems", 12}, {"Lifes", 8}});
  // Status 0 is the whole check: the script could only finish if the panel was open and its close
  // button could be tapped.
  ASSERT_EQ(play(open + "tap Canvas/LiveShop/Image/Close\n"), 0) << out_;
  // The refill button is not there to tap: the script stops at it, and nothing is charged.
  player({{"Gems", 12}, {"Lifes", 8}});
  // The player owns exactly the refill's price, so it is the full lives and not a lack of coins
  // that keeps the button away.
  EXPECT_EQ(play(open + "tap Canvas/LiveShop/Image/Refill\n"), 3) << out_;
  EXPECT_EQ(pref(report("end.json"), "Gems"), 12);
}

TEST_F(Dialogs, TheMapSellsBoostsBeforeALevelAndTheLivesRefill) {
  // Plays a script on the map, the day's calendar put off first; the exit status.
  auto onMap = [&](const std::string& script) {
    // Each player() starts a fresh store, so the calendar comes up on every one of these plays and
    // has to be closed before the map can be tapped.
    std::ofstream(dir_ / "script.txt") << "until idle\ntap Canvas/DailyReawrd/Image/Close\n" << script;
    Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                           "/src/app/plinkora --headless --scene map --data-dir data --input script.txt --report end.json");
    out_ = r.out;
    return r.status;
  };
  // Opens the boost shop on the bomb from the pre-level dialog. The first script uses it twice,
  // for a purchase that succeeds and one that does not.
  const std::string bomb = "tap Canvas/MenuPlay/Image/Boosts/BombBallBoost/Button\nuntil idle\n";
  player({{"Gems", 20}});
  ASSERT_EQ(onMap("until idle\ntap Canvas/Map/Content/Level1\nuntil idle\n" + bomb +
                  "tap Canvas/BoostShop/leftitem\nuntil idle\nreport one.json\n"
                  "tap Canvas/BuyDone/Image/Close\nuntil idle\n" + bomb +
                  // three cost 30, 8 are left: the coin shop (the script closes it), nothing charged
                  "tap Canvas/BoostShop/rightitem\nuntil idle\nreport three.json\ntap Canvas/GemsShop/Image/Close\n"
                  "tap Canvas/BoostShop/Close\ntap Canvas/MenuPlay/Image/Close\nuntil idle\n"
                  // the lives are not full (5 of 8): the heart sells the refill, 12 coins with 8 owned
                  "tap Canvas/TopBar/LivesIcon\nuntil idle\ntap Canvas/BoostShop/onlyoneitem/BuyFullLifeBtn\n"
                  "until idle\ntap Canvas/GemsShop/Image/Close\ntap Canvas/BoostShop/Close\nuntil idle\n"),
            0)
      << out_;
  EXPECT_EQ(pref(report("one.json"), "BombBallBoost"), 1);
  // One bomb costs 12: 20 - 12 = 8, which is too little for the three bombs and for the refill
  // tried later in the script.
  EXPECT_EQ(pref(report("one.json"), "Gems"), 8);
  EXPECT_EQ(pref(report("three.json"), "BombBallBoost"), 1);
  // The dialogs stand in the order the script opened them, each over the one before.
  EXPECT_EQ(report("three.json")["dialogs"], Json::array({"MenuPlay", "BoostShop", "GemsShop"}));
  Json end = report("end.json");
  EXPECT_EQ(pref(end, "Gems"), 8);
  EXPECT_EQ(pref(end, "Lifes"), 5);

  // The open shop covers the dialog under it: its close button takes no tap.
  player({{"Gems", 20}});
  EXPECT_EQ(onMap("until idle\ntap Canvas/Map/Content/Level1\nuntil idle\n" + bomb + "tap Canvas/MenuPlay/Image/Close\n"), 3);
  // Status 3 alone would also fit a button that is missing. The output has to say that the point
  // was covered, and by what.
  EXPECT_NE(out_.find("covered at"), std::string::npos) << out_;
  EXPECT_NE(out_.find("by 'Canvas/BoostShop'"), std::string::npos) << out_;

  // No life left: Play opens the refill, which charges the price it shows.
  player({{"Gems", 12}, {"Lifes", 0}});
  ASSERT_EQ(onMap("until idle\ntap Canvas/Map/Content/Level1\nuntil idle\ntap Canvas/MenuPlay/Image/Play\nuntil idle\n"
                  "tap Canvas/BoostShop/onlyoneitem/BuyFullLifeBtn\nuntil idle\n"),
            0)
      << out_;
  end = report("end.json");
  EXPECT_EQ(pref(end, "Gems"), 0);
  EXPECT_EQ(pref(end, "Lifes"), 8);
  // Paying for the refill does not start the level; the player is still on the map with full
  // lives.
  EXPECT_EQ(end["scene"], Json::array({"map"}));
}

// The back key is pressed one second into the video. The later wait lets the video run to its end
// before its close button is tapped.
TEST_F(Dialogs, TheBackKeyLeavesAPlayingVideoAndTheScreenUnderItAlone) {
  player({{"Gems", 20}});
  std::ofstream(dir_ / "script.txt") << "until idle\ntap Canvas/DailyReawrd/Image/Close\nuntil idle\n"
                                        "tap Canvas/ShopButton\nuntil idle\ntap Canvas/GemsShop/Image/FreeCoins/Watch\n"
                                        "wait 1s\nback\nwait 1s\nreport during.json\nwait 6s\n"
                                        "tap AdCanvas/AdOverlay/Close\nuntil idle\n";
  Outcome r = RunCommand("cd " + dir_.string() + " && " PLINKORA_BINARY_DIR
                         "/src/app/plinkora --headless --scene map --data-dir data --input script.txt"
                         " --report end.json --set ad_headless_answer=tap");
  // Status 0 means the tap on the video's close button found it, so the video was still up after
  // the back key.
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(report("during.json")["scene"], Json::array({"map"})) << "the map stayed under the video";
  EXPECT_EQ(report("end.json")["scene"], Json::array({"map"}));
  // 20 coins and the 2 the video pays.
  EXPECT_EQ(pref(report("end.json"), "Gems"), 22) << "the video watched to its end pays";
}

TEST_F(Dialogs, TheSceneCheckerFailsOnAScreenWithoutADialogItOpens) {
  fs::path assets = dir_ / "assets";
  fs::create_directories(assets / "scenes");
  // The templates are linked, not copied, since only game.json is changed. Removing the scratch
  // folder takes away the link and leaves the source folder alone.
  fs::create_directory_symlink(PLINKORA_SOURCE_DIR "/assets/templates", assets / "templates");
  std::ifstream in(PLINKORA_SOURCE_DIR "/assets/scenes/game.json");
  Json game = Json::parse(in);
  for (Json& o : game["objects"])
    if (o.value("name", "") == "Canvas") {
      // A reference into the document, so the erase below changes the scene that is written out.
      Json& kids = o["children"];
      for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i].value("template", "") == "dialogs/GemsShop") kids.erase(i);
    }
  std::ofstream(assets / "scenes/game.json") << game.dump();
  // The sprite list comes from the build folder, because the scratch assets hold only scenes and
  // templates.
  Outcome r = RunCommand(PLINKORA_BINARY_DIR "/tools/scene/plinkora-scene check --assets " + assets.string() +
                         " --sprites " PLINKORA_BINARY_DIR "/assets/sprites/sprites.txt " +
                         (assets / "scenes/game.json").string());
  EXPECT_EQ(r.status, 1) << r.out;
  // The two messages tie the failing status to the dialog taken out, so a check that fails for
  // some other reason does not pass here.
  EXPECT_NE(r.out.find("Canvas/GemsShop: the screen's dialog \"GemsShop\" is missing"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("game.json needs MenuPreGameOver"), std::string::npos) << r.out;
}

}  // namespace
