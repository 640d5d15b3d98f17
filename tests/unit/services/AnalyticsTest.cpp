// The analytics reports: the milestones and their conversion, the level group, the level-start
// events, version texts and the deep link's way to the main thread.
#include <gtest/gtest.h>

#include "economy/GameDataManager.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "platform/analytics/EventLog.h"
#include "services/analytics/AnalyticsReport.h"
#include "services/analytics/AttributionReport.h"
#include "services/analytics/LevelReports.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/OfferWallReport.h"
#include "services/analytics/VersionText.h"

namespace {

using Json = nlohmann::ordered_json;

class Reports : public ::testing::Test {
 protected:
  // The ad count and the offer wall flag are statics that clearing the preferences does not touch.
  // A newly opened log lets each test count its events from zero.
  void SetUp() override {
    engine::Prefs::global().deleteAll();
    GameDataManager::_CompleteAdDisplayCount = -1;
    OfferWallReport::sendLevelEvent = false;
    platform::EventLog::Open({});  // memory only
  }
  void TearDown() override { platform::EventLog::Close(); }
  // Valid only between SetUp and TearDown, while a log is open. It returns a copy, so call it
  // again after each report to see new events.
  Json events() { return platform::EventLog::Current()->recent(); }
  // The events named name, in order.
  std::vector<Json> named(const std::string& name) {
    std::vector<Json> out;
    for (const auto& e : events())
      if (e["name"] == name) out.push_back(e);
    return out;
  }
  // Sets what a milestone is judged by. FrontierWin adds one completed level itself, so tests that
  // go through it pass one level fewer than they want judged.
  void counts(int openLevel, int ads, int levels) {
    engine::Prefs::global().setInt("OpenLevel", openLevel);
    GameDataManager::getInstance()->SetCompleteAdDisplayCount(ads);
    GameDataManager::getInstance()->SetCompleteLevelCount(levels);
  }
};

// Counts equal to a row's limits fall short: level 15 takes 1 ad and 13 levels, but not 0 ads or
// 12 levels. Likewise 224 levels fail at 500 where 225 pass at 750. Level 16 shows that high
// counts do not make a milestone of a level outside the table.
TEST(Milestones, TheTableAsksForMoreThanEachRowsCounts) {
  struct Row {
    int level, ads, levels;
    const char* shortfall;  // null: not a milestone
  } rows[] = {
      {15, 1, 13, ""},   {15, 0, 13, "adsnotenough"},     {15, 1, 12, "levelsnotenough"},
      {15, 0, 12, "bothnotenough"}, {30, 2, 13, ""},      {60, 4, 27, ""},   {150, 11, 81, "adsnotenough"},
      {250, 13, 90, ""}, {500, 25, 224, "levelsnotenough"}, {750, 25, 225, ""}, {16, 99, 99, nullptr},
  };
  for (const Row& r : rows) {
    const Milestone* m = FindMilestone(r.level);
    if (!r.shortfall) {
      EXPECT_EQ(m, nullptr) << r.level;
      continue;
    }
    ASSERT_NE(m, nullptr) << r.level;
    EXPECT_EQ(m->key, "levelcomplete" + std::to_string(r.level));
    EXPECT_EQ(MilestoneShortfall(*m, r.ads, r.levels), r.shortfall) << r.level << " " << r.ads << " " << r.levels;
  }
}

TEST_F(Reports, AMilestoneConvertsOnceAndResetsItsCounters) {
  counts(15, 1, 12);
  AnalyticsReport::FrontierWin(15);  // the win makes it 13 levels completed
  auto status = named("AdjustStatus");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0]["params"], Json({{"levelcomplete15", "yes"}}));
  // Counts by service rather than by name, and reads the log anew at each call, so it can be
  // compared before and after the second win.
  auto conversions = [&] {
    int n = 0;
    for (const auto& e : events()) n += e["service"] == "conversion";
    return n;
  };
  EXPECT_EQ(conversions(), 1);
  EXPECT_EQ(engine::Prefs::global().getInt("ADjust_Level_Complete_15", 0), 1);
  EXPECT_EQ(GameDataManager::getInstance()->CompleteLevelCount(), 0);
  EXPECT_EQ(GameDataManager::getInstance()->CompleteAdDisplayCount(), 0);

  // The first report set both counters to zero, so they are filled again. The status is then
  // reported a second time, but the conversion is not.
  counts(15, 1, 12);
  AnalyticsReport::FrontierWin(15);
  EXPECT_EQ(named("AdjustStatus").size(), 2u);
  EXPECT_EQ(conversions(), 1) << "a milestone converts once per installation";

  // 20 levels are enough for level 30, so only the single ad falls short. AdjustReport takes no
  // level; it works from the stored state set here.
  counts(30, 1, 20);
  AnalyticsReport::AdjustReport();
  auto cheat = named("MaybeCheat");
  ASSERT_EQ(cheat.size(), 1u);
  EXPECT_EQ(cheat[0]["params"], Json({{"levelcomplete30", "adsnotenough"}}));
}

TEST_F(Reports, InTheNoAdsStateNoMilestoneIsReportedAndTheCountersGrow) {
  engine::Prefs::global().setInt("noads", 1);
  // The same counts convert in the test above; here the win leaves 13 levels counted instead of
  // resetting to zero.
  counts(15, 1, 12);
  AnalyticsReport::FrontierWin(15);
  EXPECT_TRUE(named("AdjustStatus").empty());
  EXPECT_EQ(GameDataManager::getInstance()->CompleteLevelCount(), 13);
  EXPECT_EQ(named("LevelPassed_en").size(), 1u);
}

TEST_F(Reports, LevelsAreGroupedByNinetyFive) {
  // The group is the level divided by 95, rounded down: 94 gives 0, while 95 and 96 give 1. The
  // second value is the level itself, not its place in the group.
  EXPECT_EQ(AnalyticsReport::GroupParam(94), std::make_pair(std::string("group0"), std::string("94")));
  EXPECT_EQ(AnalyticsReport::GroupParam(95).first, "group1");
  GameDataManager::getInstance()->SetPlayedLevel(96);
  AnalyticsReport::LogVideoAdsByLevel(false);
  EXPECT_EQ(named("VideoAdsByLevel").at(0)["params"], Json({{"group1", "96"}}));
}

TEST_F(Reports, TheFirstStartOfALevelReportsTheFailuresOfTheOneBefore) {
  // Failures are stored under the level that was failed, one below the level whose start reports
  // them: 249 for 250 and 11 for 12.
  GameDataManager::getInstance()->SetLevelFailedCount(249, 4);
  GameDataManager::getInstance()->SetLevelFailedCount(11, 2);
  ReportLevelPlayed(250, true);
  ReportLevelPlayed(250, true);  // not the first start any more
  ReportLevelPlayed(12, false);  // a retry reports no failures
  // The retry just before did not use up the first start of level 12, so this call still reports
  // the failures of level 11.
  ReportLevelPlayed(12, true);
  auto beyond = named("[Level]FailedCount");
  // Beyond level 200 the failures share one event and the level moves into the parameter's name;
  // within it, the level is in the event's name.
  ASSERT_EQ(beyond.size(), 1u);
  EXPECT_EQ(beyond[0]["params"], Json({{"failed_cnt_249", "4"}}));
  auto within = named("[Level]11");
  ASSERT_EQ(within.size(), 1u);
  EXPECT_EQ(within[0]["params"], Json({{"failed_cnt", "2"}}));
  EXPECT_EQ(named("[Game]Played").size(), 4u);
  EXPECT_EQ(named("[Level]250").size(), 0u) << "levels above 200 have no event of their own";
  EXPECT_EQ(named("[Level]12").size(), 2u);
}

// In 3.10 against 3.1 the second parts are 10 and 1, so the first is newer. A missing part counts
// as zero, and letters after a number are ignored.
TEST(VersionText, PartsCompareAsNumbers) {
  struct Row {
    const char* a;
    const char* b;
    int sign;
  } rows[] = {{"3.10", "3.1", 1}, {"3.1", "3.1.0", 0}, {"3.2", "3.10", -1}, {"10.0", "9.9", 1},
              {"1.0.0", "3.1", -1}, {"", "0", 0},      {"3.1beta", "3.1", 0}};
  for (const Row& r : rows) {
    int c = CompareVersions(r.a, r.b);
    // Reduces the result to -1, 0 or 1, so CompareVersions may return a difference of any size.
    EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.a << " vs " << r.b;
  }
}

TEST_F(Reports, TheDeepLinkTouchesThePreferencesOnlyOnTheMainThread) {
  std::string error;
  ASSERT_TRUE(Settings::current().applyOverride("attribution_ad_network=tapjoy", error)) << error;
  // Empties the queue of earlier work, so that the drain further down runs what this request puts
  // there.
  engine::MainThreadQueue::global().drain();
  AttributionReport::RequestDeferredDeeplink();
  // Once the worker has been joined its answer is already queued, so the missing key below means
  // it was held back, not that it was late.
  AttributionReport::JoinWorker();
  EXPECT_FALSE(engine::Prefs::global().hasKey("UserSource")) << "the answer waits for the main thread";
  EXPECT_FALSE(OfferWallReport::sendLevelEvent);
  engine::MainThreadQueue::global().drain();
  EXPECT_EQ(engine::Prefs::global().getInt("UserSource", -1), 1);
  EXPECT_TRUE(OfferWallReport::sendLevelEvent);
  // Settings are global and SetUp does not reset them, so the override is undone here.
  ASSERT_TRUE(Settings::current().applyOverride("attribution_ad_network=", error)) << error;

  // A user stored as not from the offer wall who turns out to be from it is reported once.
  engine::Prefs::global().setInt("UserSource", 0);
  // Called directly on this thread, so no drain is needed. The second, identical call must add no
  // further event.
  AttributionReport::DeferredDeeplinkCallback({{"ad_network", "tapjoy"}});
  AttributionReport::DeferredDeeplinkCallback({{"ad_network", "tapjoy"}});
  EXPECT_EQ(named("ChangeToTapjoy").size(), 1u);
  OfferWallReport::PassedLevelReport(20);
  EXPECT_EQ(named("PassedLevel20").size(), 2u) << "offer wall and attribution both have level 20";
}

}  // namespace
