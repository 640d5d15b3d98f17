// Rating, mail and sharing: the rate offers' limits and groups by table, what rating pays, the
// desktop hand-off run with an argument vector, and the share, mail and policy buttons of the home
// screen through the app, recorded in its report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ProgramRun.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "level/Settings.h"
#include "platform/share/Handoff.h"
#include "services/share/AndroidShare.h"
#include "services/share/RateOffers.h"

namespace fs = std::filesystem;

namespace {

// Sets up rating and sharing through text overrides of the settings and through the global Prefs,
// then reads the outcome from the dialog, the stored counters and Handoff::recorded. Two tests
// build a small scene in this process, one lets a fake xdg-open write down its arguments, and the
// last starts the whole program with an input script and parses its JSON report. Settings, Prefs,
// environment variables and the Handoff members are shared by the whole process, so the tests set
// what they depend on and put changed values back for those that follow.
void set(const std::string& assignment) {
  std::string error;
  ASSERT_TRUE(Settings::current().applyOverride(assignment, error)) << error;
}

// A screen with the rate dialog and the player profile.
struct RateScreen {
  engine::Engine engine;
  // Built from engine, so it must stay declared after it.
  engine::HeadlessRunner runner{engine};
  engine::GameObject* dialog = nullptr;
  engine::Text* title = nullptr;
  RateScreen() {
    engine::GameObject* canvas = engine.createObject("Canvas");
    dialog = engine.createObject("RateDialog", canvas);
    title = engine.createObject("Title", engine.createObject("Image", dialog))->addComponent<engine::Text>();
    // Starts hidden, so that activeSelf() afterwards tells whether the offer opened it.
    dialog->setActive(false);
    engine.createObject("Profile")->addComponent<InitScript>();
    runner.runFrames(1);
  }
};

TEST(RateOffer, LimitsAndGroupsByTable) {
  set("rate_for_coins=true");
  const struct {
    bool lose;          // the offer on running out of moves (else the map's)
    // rted and before are stored ahead of the call: rted is 1 for a player who has already rated,
    // and before is the counter's starting value.
    int level, rted, before;
    const char* language;
    // Together with the language this decides group A: "en" at -7 or -9 hours is in it, "en" at -5
    // hours is not.
    int offsetHours;
    bool coinsOn;
    // normal is compared only for map offers that are shown; in the other rows its value has no
    // effect.
    bool shown, normal;
    int after;          // "pingcnt" or "popcnt" after the call
  } cases[] = {
      {false, 7, 0, 0, "fr", 1, true, true, true, 1},     // level 7 always asks for a plain rating
      {false, 26, 0, 0, "fr", 1, true, true, false, 1},   // later levels pay coins
      {false, 31, 0, 2, "en", -7, true, true, true, 3},   // group A is asked plainly
      {false, 31, 0, 2, "en", -5, true, true, false, 3},  // -5 h is not group A
      {false, 26, 0, 3, "fr", 1, true, false, true, 4},   // three times at most
      {false, 26, 1, 0, "fr", 1, true, false, true, 0},   // rated already: not counted either
      {false, 8, 0, 0, "fr", 1, true, false, true, 0},    // other levels: nothing
      {false, 26, 0, 0, "fr", 1, false, true, true, 1},   // the coin offer switched off: a plain rating
      {true, 25, 0, 0, "fr", 1, true, true, false, 1},
      {true, 35, 0, 3, "fr", 1, true, false, false, 4},
      {true, 25, 0, 0, "en", -9, true, false, false, 0},  // never for group A
      {true, 25, 0, 0, "fr", 1, false, false, false, 0},  // nor with the offer off
      {true, 25, 1, 0, "fr", 1, true, false, false, 0},
      {true, 26, 0, 0, "fr", 1, true, false, false, 0},
  };
  for (const auto& c : cases) {
    RateScreen s;
    engine::Prefs& p = engine::Prefs::global();
    // Wiped for each row, so that no counter or rating is carried over from the row before.
    p.deleteAll();
    p.setInt("OpenLevel", c.level);
    p.setInt("rted", c.rted);
    const char* counter = c.lose ? "popcnt" : "pingcnt";
    p.setInt(counter, c.before);
    ::setenv("PLINKORA_LANGUAGE", c.language, 1);
    s.engine.calendar().setVirtual(1800000000, c.offsetHours * 3600);
    set(std::string("rate_for_coins=") + (c.coinsOn ? "true" : "false"));
    // This static outlives a row. Starting from true means that a row expecting false proves the
    // call changed it.
    RateOffers::rtnormal = true;
    bool shown = c.lose ? RateOffers::popupGameOverCoinDialog(s.engine) : RateOffers::popupDialog(s.engine);
    std::string where = std::string(c.lose ? "lose" : "map") + " level " + std::to_string(c.level) + " " + c.language +
                        " " + std::to_string(c.offsetHours) + "h before " + std::to_string(c.before);
    EXPECT_EQ(shown, c.shown) << where;
    EXPECT_EQ(s.dialog->activeSelf(), c.shown) << where;
    if (!c.lose && c.shown) {
      EXPECT_EQ(RateOffers::rtnormal, c.normal) << where;
      EXPECT_NE(s.title->text.find(c.normal ? "rate it" : "25 coins"), std::string::npos) << where;
    }
    // The counter also rises when the limit is what refuses: 3 before gives no dialog but 4 after.
    // A refusal because of the level, the group or an earlier rating leaves it as it was.
    EXPECT_EQ(p.getInt(counter), c.after) << where;
  }
  ::unsetenv("PLINKORA_LANGUAGE");
  set("rate_for_coins=true");
}

TEST(RateOffer, RatingForCoinsPaysTwentyFiveOnceTheStorePageIsHandedOff) {
  set("store_page=https://store.example/details?id=");
  set("package_id=com.Quorvane.Plinkora");
  const struct {
    bool normal, coinsOn;
    // Only the coin offer with the switch on pays, taking the 10 gems to 35; the other two rows
    // stay at 10.
    int paid;
  } cases[] = {{false, true, 25}, {true, true, 0}, {false, false, 0}};
  for (const auto& c : cases) {
    engine::Prefs::global().deleteAll();
    engine::Prefs::global().setInt("Lauched", 1);
    // Stored before the screen and its InitScript are built, since the expected total is counted
    // from these 10.
    engine::Prefs::global().setInt("Gems", 10);
    RateScreen s;
    set(std::string("rate_for_coins=") + (c.coinsOn ? "true" : "false"));
    // The list is static, so it is emptied to make the count of one below belong to this row.
    Handoff::recorded.clear();
    ASSERT_TRUE(AndroidShare::rtUs(c.normal));
    EXPECT_EQ(InitScript::Gems, 10 + c.paid);
    EXPECT_EQ(engine::Prefs::global().getInt("rted"), 1);
    ASSERT_EQ(Handoff::recorded.size(), 1u);
    EXPECT_EQ(Handoff::recorded[0].target, "https://store.example/details?id=com.Quorvane.Plinkora");
  }
  // A page that cannot be handed off stores and pays nothing.
  RateScreen s;
  engine::Prefs::global().deleteAll();
  set("store_page=javascript:alert(1)//");
  EXPECT_FALSE(AndroidShare::rtUs(false));
  EXPECT_EQ(engine::Prefs::global().getInt("rted"), 0);
  set("rate_for_coins=true");
  set("store_page=https://store.example/details?id=");
}

TEST(Handoff, TheDesktopHandlerGetsTheAddressAsOneArgumentNeverThroughAShell) {
  const fs::path bin = fs::path(PLINKORA_BINARY_DIR) / "share-test-bin";
  fs::remove_all(bin);
  fs::create_directories(bin);
  const fs::path seen = bin / "seen.txt";
  {
    std::ofstream script(bin / "xdg-open");
    // printf repeats its format for every argument, so the file holds the argument count and then
    // each argument, all followed by a bar. An address split in two would begin with "2|".
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << seen.string() << "'\n";
  }
  // A freshly written file is not executable, and the search through PATH needs it to be.
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // Copied into a string because setenv may invalidate what getenv returned. The test folder goes
  // in front of the old value, so the fake xdg-open is found before an installed one.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
  // Lets view() really start the handler; it is switched back on below so that later tests only
  // record.
  Handoff::recordOnly = false;
  // Full of characters a shell acts on: ; and & end a command, ${IFS} expands to whitespace, $(id)
  // runs a command and quotes are removed. They must all arrive unchanged.
  const std::string url = "https://x.example/a;touch${IFS}pwned$(id)&b='c'";
  EXPECT_TRUE(Handoff::view(url));
  // The handler runs in its own process, so the test polls for up to 200 x 10 ms = 2 s. The short
  // sleep afterwards is there because the shell creates the file before printf has filled it.
  for (int i = 0; i < 200 && !fs::exists(seen); ++i) ::usleep(10000);
  ::usleep(20000);
  Handoff::recordOnly = true;
  ::setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(seen);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1|" + url + "|");
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

  EXPECT_FALSE(Handoff::view("file:///etc/passwd"));
  // The ?cc= part would become a field of the mailto address and add a recipient, so such an
  // address is refused.
  EXPECT_FALSE(Handoff::mail("support@x.example?cc=all@x.example", "s", "b"));
  Handoff::recorded.clear();
  EXPECT_TRUE(Handoff::mail("support@x.example", "Support", "Edit Your Suggestion"));
  // Spaces must be written as %20 in a mailto address.
  EXPECT_EQ(Handoff::recorded.back().target, "mailto:support@x.example?subject=Support&body=Edit%20Your%20Suggestion");
}

TEST(ShareRow, TheHomeScreensButtonsAreRecordedInTheReportAndTheShareDeclaresItsPicture) {
  const fs::path dir = fs::path(PLINKORA_BINARY_DIR) / "share-test-run";
  // Removes the data folder of an earlier run too, so that an old picture or stored rating cannot
  // satisfy the checks below.
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts. Its five taps give the five hand-offs expected below, in the same
  // order.
  std::ofstream(dir / "script.txt") << "until idle\ntap Canvas/ShareRow/Share\nwait 1s\ntap Canvas/ShareRow/Share\nwait 1s\n"
                                       "tap Canvas/ShareRow/Mail\ntap Canvas/ShareRow/Privacy\ntap Canvas/ShareRow/Rate\n"
                                       "until idle\n";
  Outcome r = plinkora("--headless --verbose --scene menu --screen 540x960 --data-dir " + (dir / "data").string() + " --input " +
                       (dir / "script.txt").string() + " --screenshot " + (dir / "last.png").string() + " --report " +
                       (dir / "r.json").string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(dir / "r.json");
  auto report = nlohmann::json::parse(in);
  const auto& h = report.at("handoffs");
  ASSERT_EQ(h.size(), 5u) << h.dump();
  const std::string picture = (dir / "data" / "screenshot.png").string();
  // Both shares name the same path: the second tap reuses the file name of the first.
  for (int i : {0, 1}) {
    EXPECT_EQ(h[i]["kind"], "share");
    EXPECT_EQ(h[i]["target"], picture);
    EXPECT_EQ(h[i]["type"], "image/png");
  }
  // The picture has to exist on disk with real content, not just be named in the report.
  EXPECT_TRUE(fs::file_size(picture) > 1000);
  EXPECT_EQ(h[2]["kind"], "mail");
  EXPECT_EQ(h[3]["target"], "http://127.0.0.1:8765/support/Plinkora/policy.html");
  EXPECT_EQ(h[4]["target"], "https://play.google.com/store/apps/details?id=com.Quorvane.Plinkora");
  // Tapping Rate also stores the rating, besides handing off the store page.
  EXPECT_EQ(report["prefs"]["rted"], 1);
  EXPECT_NE(r.out.find("Screenshot saved to " + picture), std::string::npos) << r.out;
}

}  // namespace
