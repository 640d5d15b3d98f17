// "tap PATH" on an interface: the script presses the named button where a finger would, and refuses
// one that another element covers, naming both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/InputScript.h"
#include "app/Presentation.h"
#include "app/ScriptRunner.h"
#include "app/Showcase.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A script host without an app around it: one engine, no restarts, no reports.
class OneEngine : public ScriptHost {
 public:
  explicit OneEngine(HeadlessRunner& r) : r_(r) {}
  HeadlessRunner& runner() override { return r_; }
  bool restart(bool, std::string& error) override { return error = "no restarts here", false; }
  bool writeReport(const std::string&, std::string&) override { return true; }
  uint64_t seed() const override { return 1; }

 private:
  HeadlessRunner& r_;
};

bool play(OneEngine& host, const char* text, std::string& error) {
  auto script = ParseInputScript(text, error);
  if (!script) return false;
  ScriptRunner runner(host);
  return runner.run(*script, error);
}

TEST(ScriptTap, TapsAButtonByItsPathAndRefusesACoveredOne) {
  SdlContext sdl(false);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  const char* env = std::getenv("PLINKORA_ASSETS");
  Presentation pres;
  ASSERT_TRUE(pres.load(env && *env ? env : PLINKORA_BINARY_DIR "/assets"));
  Engine engine;
  engine.addSystem<UiSystem>(engine);
  HeadlessRunner runner(engine, {1080, 1920});
  Showcase sc = Showcase::build(engine, pres.catalog, pres.assets);
  runner.runFrames(2);
  OneEngine host(runner);

  std::string error;
  EXPECT_TRUE(play(host, "tap Canvas/Panel/PlayButton\nwait 3\ntap Canvas/Panel/PlayButton\n", error)) << error;
  EXPECT_EQ(*sc.taps, 2);

  EXPECT_FALSE(play(host, "wait 1\ntap Canvas/Panel/NoButton\n", error));
  EXPECT_NE(error.find("line 2: tap Canvas/Panel/NoButton: no object"), std::string::npos) << error;

  // A full-screen sheet over the panel takes the finger.
  GameObject* sheet = engine.createObject("Sheet", sc.canvas.get());
  auto* rt = sheet->addComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  sheet->addComponent<Image>()->sprite = "panel";
  runner.runFrames(1);
  EXPECT_FALSE(play(host, "tap Canvas/Panel/PlayButton\n", error));
  EXPECT_NE(error.find("line 1: tap Canvas/Panel/PlayButton: 'Canvas/Panel/PlayButton' is covered"), std::string::npos)
      << error;
  EXPECT_NE(error.find("by 'Canvas/Sheet'"), std::string::npos) << error;
  EXPECT_EQ(*sc.taps, 2);
}

}  // namespace
