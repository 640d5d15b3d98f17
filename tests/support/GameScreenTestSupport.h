#pragma once
// What the scenario tests share: the built assets folder, level texts written in the test, and
// opening the game screen on one of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "level/QApp.h"
#include "play/GameScreen.h"

namespace testsupport {

// The built assets: $PLINKORA_ASSETS (set by ctest), else the build folder's.
inline std::string assetsDir() {
  const char* env = std::getenv("PLINKORA_ASSETS");
  return env ? env : PLINKORA_BINARY_DIR "/assets";
}

// A level text in the primary format: the header, then the rows (padded to 70 rows of 11).
inline std::string levelText(int mode, int limit, const std::vector<std::vector<int>>& rows,
                             const std::string& stars = "1000/2500/4000") {
  std::ostringstream t;
  t << "MODE " << mode << "\nSIZE 11/70\nLIMIT 0/" << limit << "\nCOLOR LIMIT 3\nSTARS " << stars
    << "\nBOOSTS 1/1/1/1/1/1\n";
  for (int r = 0; r < 70; ++r) {
    std::vector<int> row = r < static_cast<int>(rows.size()) ? rows[r] : std::vector<int>{};
    row.resize(11, 0);
    for (int c = 0; c < 11; ++c) t << (c ? " " : "") << row[c];
    t << "\n";
  }
  return t.str();
}

// Fresh player data (then `prepare`, for data the level start reads), built-in levels, and the game
// screen on level `level` (or on the text).
inline void openGame(engine::Engine& engine, int level, std::optional<std::string> text = std::nullopt,
                     const std::function<void()>& prepare = {}) {
  engine::Prefs::global().deleteAll();
  if (prepare) prepare();
  QApp::Instance().loadLevelFromResource = true;
  GameScreenSetup setup;
  setup.assets = assetsDir();
  setup.level = level;
  setup.levelText = std::move(text);
  std::string error;
  ASSERT_TRUE(OpenGameScreen(engine, setup, error)) << error;
}

}  // namespace testsupport
