// The lives refill clock on the real map screen: time away credited when the map opens.
#include <gtest/gtest.h>

#include "GameScreenTestSupport.h"
#include "economy/InitScript.h"
#include "economy/LifeRefill.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "play/GameObjects.h"

namespace {

struct Away {
  int lifes;
  float rest;      // stored "RestLifeTimer"
  int away;        // seconds since the stored leaving time
  int lifesAfter;
  const char* shown;
};

TEST(Lives, TimeAwayIsCreditedWhenTheMapOpens) {
  const Away cases[] = {
      {3, 0, 4500, 8, "FULL"},     // the time of every missing life: all back
      {3, 300, 1000, 4, "03:20"},  // one life, then 200 s into the next
      {3, 9000, 0, 3, "120:00"},   // a stored countdown above two hours is read as two hours
      {6, 500, -3600, 6, "08:20"}, // a clock set back since leaving credits nothing
  };
  for (const Away& c : cases) {
    engine::Engine engine;
    engine.addSystem<engine::UiSystem>(engine);
    engine::HeadlessRunner runner(engine);
    int64_t now = engine::CalendarClock::kDefaultVirtualStart;
    engine.calendar().setVirtual(now);
    engine::Prefs& p = engine::Prefs::global();
    p.deleteAll();
    p.setInt("Lauched", 1);
    p.setInt("Lifes", c.lifes);
    p.setFloat("RestLifeTimer", c.rest);
    p.setString("DateOfExit", LifeRefill::StampText(now - c.away));
    QApp::Instance().loadLevelFromResource = true;
    GameScreenSetup setup;
    setup.assets = testsupport::assetsDir();
    setup.scene = "map";
    std::string error;
    ASSERT_TRUE(OpenGameScreen(engine, setup, error)) << error;
    runner.runFrames(3);
    auto* label = FindAny(engine, "Canvas/TopBar/LivesTime")->getComponent<engine::Text>();
    EXPECT_EQ(InitScript::Lifes, c.lifesAfter) << c.lifes << " lives, " << c.away << " s away";
    EXPECT_EQ(label->text, c.shown) << c.lifes << " lives, " << c.away << " s away";
    EXPECT_EQ(p.getInt("Lifes"), c.lifesAfter);
  }
}

}  // namespace
