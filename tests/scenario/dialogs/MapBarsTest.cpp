// The map's bars on the real map screen headless: scrolled to either end, the first and the last
// level (with their stars) stand clear of the top bar and the bottom row, whose backings cover
// whatever level passes under them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/CanvasLayout.h"
#include "play/GameObjects.h"
#include "play/GameScreen.h"
#include "ui/LevelsMap.h"
#include "ui/MapCamera.h"

#include "GameScreenTestSupport.h"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MapBars, TheEndLevelsScrollClearOfTheTopBarAndTheBottomRow) {
  engine::Prefs::global().deleteAll();
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  GameScreenSetup setup;
  setup.assets = testsupport::assetsDir();
  setup.scene = "map";
  std::string error;
  ASSERT_TRUE(OpenGameScreen(e, setup, error)) << error;
  runner.runFrames(3);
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

}  // namespace
