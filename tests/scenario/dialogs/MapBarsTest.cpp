// The map's bars on the real map screen headless: scrolled to either end, the first and the last
// level (with their stars) stand clear of the top bar and the bottom row, whose backings cover
// whatever level passes under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/CanvasLayout.h"
#include "play/GameObjects.h"
#include "play/GameScreen.h"
#include "ui/LevelsMap.h"
#include "ui/MapCamera.h"
#include "ui/WaypointsMover.h"

#include "GameScreenTestSupport.h"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The map of a new player, a few frames in.
void openMap(engine::Engine& e, engine::HeadlessRunner& runner) {
  engine::Prefs::global().deleteAll();
  GameScreenSetup setup;
  setup.assets = testsupport::assetsDir();
  setup.scene = "map";
  std::string error;
  ASSERT_TRUE(OpenGameScreen(e, setup, error)) << error;
  runner.runFrames(3);
}

TEST(MapBars, TheEndLevelsScrollClearOfTheTopBarAndTheBottomRow) {
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  openMap(e, runner);
  auto* camera = FindAny(e, "Canvas/Map")->getComponent<MapCamera>();
  const int last = LevelsMap::CountLevels();
  ASSERT_GT(last, 1);
  const engine::Vec2 screen = e.input().screenSize();
  auto rectOf = [&](const std::string& path) {
    engine::GameObject* o = FindAny(e, path);
    return o ? engine::CanvasLayout::screenRectOf(*o, screen) : engine::Rect{};
  };
  const struct {
    float y;  // where the view is asked to go (clamped to the map's ends)
    int level;
  } ends[] = {{-1e6f, 1}, {1e9f, last}};
  for (const auto& end : ends) {
    camera->SetPosition({0, end.y});
    runner.runFrames(2);
    const std::string level = "Canvas/Map/Content/Level" + std::to_string(end.level);
    for (const std::string part : {level, level + "/Stars"}) {
      engine::Rect r = rectOf(part);
      if (part != level && r.w == 0) continue;  // a locked level shows no stars
      ASSERT_GT(r.w, 0) << part;
      EXPECT_GE(r.y, 0) << part << " is off the screen";
      EXPECT_LE(r.y + r.h, screen.y) << part << " is off the screen";
      for (const char* bar : {"Canvas/TopBar/Backing", "Canvas/BottomBacking", "Canvas/Back", "Canvas/ShopButton",
                              "Canvas/SettingsButton"}) {
        ASSERT_GT(rectOf(bar).w, 0) << bar;
        EXPECT_FALSE(overlap(r, rectOf(bar))) << part << " runs under " << bar;
      }
    }
  }
}

TEST(MapBars, TheCharacterStandsClearOfEveryLevelButton) {
  engine::Engine e;
  engine::HeadlessRunner runner(e, {540, 960});
  openMap(e, runner);
  engine::GameObject* role = FindAny(e, "Canvas/Map/Content/Role");
  ASSERT_NE(role, nullptr);
  auto* mover = role->getComponent<WaypointsMover>();
  const engine::Vec2 screen = e.input().screenSize();
  const int count = std::min(LevelsMap::CountLevels(), 60);
  for (int at = 1; at <= count; ++at) {
    mover->Place(at - 1);
    const engine::Rect r = engine::CanvasLayout::screenRectOf(*role, screen);
    for (int n = std::max(1, at - 2); n <= std::min(count, at + 2); ++n) {
      engine::GameObject* level = FindAny(e, "Canvas/Map/Content/Level" + std::to_string(n));
      ASSERT_NE(level, nullptr) << n;
      EXPECT_FALSE(overlap(r, engine::CanvasLayout::screenRectOf(*level, screen)))
          << "standing at level " << at << " the character covers level " << n;
    }
    EXPECT_GE(r.x, 0) << "level " << at;
    EXPECT_LE(r.x + r.w, screen.x) << "level " << at;
  }
}

}  // namespace
