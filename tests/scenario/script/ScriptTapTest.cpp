// "tap PATH" on an interface: the script presses the named button where a finger would, and refuses
// one that another element covers, naming both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/InputScript.h"
#include "app/Presentation.h"
#include "app/ScreenIdle.h"
#include "app/ScriptRunner.h"
#include "app/Showcase.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A script host without an app around it: one engine, no restarts, no reports.
class OneEngine : public ScriptHost {
 public:
  // Keeps only a reference, so the runner must outlive the host.
  explicit OneEngine(HeadlessRunner& r) : r_(r) {}
  HeadlessRunner& runner() override { return r_; }
  // The comma expression stores the message first and then yields false, so a script that asks for
  // a restart fails with this text.
  bool restart(bool, std::string& error) override { return error = "no restarts here", false; }
  // Reports success without writing anything.
  bool writeReport(const std::string&, std::string&) override { return true; }
  uint64_t seed() const override { return 1; }

 private:
  HeadlessRunner& r_;
};

// Reading errors and running errors come back through the same string, and both return false. Each
// call makes a new ScriptRunner, so line numbers begin at 1 again while the engine carries on from
// the frame it had reached.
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
  // An unset or empty PLINKORA_ASSETS falls back to the assets in the build folder.
  ASSERT_TRUE(pres.load(env && *env ? env : PLINKORA_BINARY_DIR "/assets"));
  Engine engine;
  engine.addSystem<UiSystem>(engine);
  HeadlessRunner runner(engine, {1080, 1920});
  Showcase sc = Showcase::build(engine, pres.catalog, pres.assets);
  runner.runFrames(2);
  OneEngine host(runner);

  std::string error;
  EXPECT_TRUE(play(host, "tap Canvas/Panel/PlayButton\nwait 3\ntap Canvas/Panel/PlayButton\n", error)) << error;
  // The counter is read again at the end of the test, to show that the refused taps pressed
  // nothing.
  EXPECT_EQ(*sc.taps, 2);

  EXPECT_FALSE(play(host, "wait 1\ntap Canvas/Panel/NoButton\n", error));
  EXPECT_NE(error.find("line 2: tap Canvas/Panel/NoButton: no object"), std::string::npos) << error;

  // A name with a blank (and a "#") is written in double quotes; left open, the line does not read.
  GameObject* spaced = engine.createObject("Scroll View #2", sc.canvas.get());
  auto* spacedRect = spaced->addComponent<RectTransform>();
  spacedRect->anchoredPosition = {0, -700};
  spacedRect->sizeDelta = {300, 120};
  spaced->addComponent<Image>()->sprite = "panel";
  int spacedTaps = 0;
  spaced->addComponent<Button>()->onClick = [&] { ++spacedTaps; };
  runner.runFrames(1);
  EXPECT_TRUE(play(host, "tap \"Canvas/Scroll View #2\"  # the list\n", error)) << error;
  EXPECT_EQ(spacedTaps, 1);
  // Without quotes the blanks split the name into several words, and the line is refused before
  // any object is looked up.
  EXPECT_FALSE(play(host, "tap Canvas/Scroll View #2\n", error));
  EXPECT_NE(error.find("line 1: tap needs an object path"), std::string::npos) << error;
  EXPECT_FALSE(play(host, "wait 1\ntap \"Canvas/Scroll View\n", error));
  EXPECT_NE(error.find("line 2: a double quote is left open"), std::string::npos) << error;
  // The quotes are closed here, but the name is only the beginning of "Scroll View #2": a path has
  // to match the whole name.
  EXPECT_FALSE(play(host, "tap \"Canvas/Scroll View\"\n", error));
  EXPECT_NE(error.find("tap \"Canvas/Scroll View\": no object"), std::string::npos) << error;
  // Takes the extra button out of play before the covering test.
  spaced->setActive(false);

  // A full-screen sheet over the panel takes the finger.
  GameObject* sheet = engine.createObject("Sheet", sc.canvas.get());
  auto* rt = sheet->addComponent<RectTransform>();
  // Anchors from 0 to 1 stretch the sheet over its whole parent, the canvas. It is also added
  // after the panel, so it lies on top.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  sheet->addComponent<Image>()->sprite = "panel";
  runner.runFrames(1);
  EXPECT_FALSE(play(host, "tap Canvas/Panel/PlayButton\n", error));
  EXPECT_NE(error.find("line 1: tap Canvas/Panel/PlayButton: 'Canvas/Panel/PlayButton' is covered"), std::string::npos)
      << error;
  EXPECT_NE(error.find("by 'Canvas/Sheet'"), std::string::npos) << error;
  // Still the two taps from the start.
  EXPECT_EQ(*sc.taps, 2);
}

}  // namespace

namespace {

TEST(ScriptIdle, WaitsForADialogTweenButNotForAnEndlessPulse) {
  Engine engine;
  engine.addSystem<UiSystem>(engine);
  HeadlessRunner runner(engine, {1080, 1920});
  GameObject* canvas = engine.createObject("Canvas");
  canvas->addComponent<Canvas>();
  GameObject* dialog = engine.createObject("ShopDialog", canvas);
  dialog->addComponent<RectTransform>();
  GameObject* button = engine.createObject("Play", dialog);
  button->addComponent<RectTransform>();
  // A loop count of -1 repeats for ever, so waiting for this tween to end would never finish.
  engine.tweens().scale(button, {1.1f, 1.1f, 1}, 0.5f).setLoops(-1, LoopType::PingPong);
  runner.runFrames(1);
  OneEngine host(runner);
  std::string error;

  int64_t from = engine.time().frameCount;
  ASSERT_TRUE(play(host, "until idle\n", error)) << error;
  // Idle needs a run of still frames, and that run is all the wait may cost. If the pulse counted
  // as movement, the run could not even begin.
  EXPECT_LE(engine.time().frameCount - from, kScreenIdleFramesInARow) << "an endless pulse is no animation to wait for";

  // The pulse is still going, so this wait must tell the finite slide from the endless loop on the
  // dialog's own child.
  engine.tweens().moveLocal(dialog, {0, 300, 0}, 1.0f);
  from = engine.time().frameCount;
  ASSERT_TRUE(play(host, "until idle\n", error)) << error;
  // One second of sliding is 60 frames at 60 frames a second; a smaller count would mean that the
  // wait ended in the middle of the slide.
  EXPECT_GE(engine.time().frameCount - from, 60) << "the dialog slides in for a second";
}

}  // namespace
