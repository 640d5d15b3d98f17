#include "app/LevelRun.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/FreedMemoryReturn.h"
#include "app/HeadlessReport.h"
#include "app/LevelStartCheck.h"
#include "app/LoadFailureNotice.h"
#include "app/PlayerFrame.h"
#include "app/Presentation.h"
#include "app/ScriptRun.h"
#include "app/ScreenIdle.h"
#include "app/WindowSession.h"
#include "board/BallCreator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderSystem.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/share/Handoff.h"
#include "platform/share/ScreenCapture.h"
#include "engine/ui/UiSystem.h"
#include "level/LevelData.h"
#include "level/LevelFile.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GamePlay.h"
#include "play/GameScreen.h"
#include "play/mainscript.h"
#include "ui/AppExit.h"
#include "ui/TransScene.h"
#include "ui/bonus/dailyBonus.h"

using namespace engine;

namespace {

// Frames the game screen may take to start its board builder (the level load).
constexpr int kLoadFrameLimit = 30;

bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool LevelIdle(engine::Engine& engine) {
  if (engine.time().frameCount < 2) return false;
  GameState s = GamePlay::GameStatus();
  bool waiting = s == GameState::Playing || s == GameState::GameOver || s == GameState::Win;
  return GamePlay::Instance && waiting && !BallCreator::checking && !BallCreator::changing;
}

namespace {

// The level the run plays: the one asked for, else the one last chosen.
int playedLevel(const LevelRunOptions& o) {
  if (o.level > 0) return o.level;
  int stored = Prefs::global().getInt("OpenLevel", 1);
  return stored > 0 ? stored : 1;
}

// True once the level has waited for the player for a whole frame: that frame ran the game's own
// win/lose check on the settled board, so the state read afterwards is the one the player sees.
std::function<bool()> settledSince(engine::Engine& engine) {
  return [&engine, since = int64_t(-1)]() mutable {
    if (!LevelIdle(engine)) {
      since = -1;
      return false;
    }
    if (since < 0) since = engine.time().frameCount;
    return engine.time().frameCount > since;
  };
}

}  // namespace

bool OpenLevelRunScreen(Engine& engine, const LevelRunOptions& o, const std::string& assets, std::string& message) {
  GameScreenSetup setup;
  setup.assets = assets;
  setup.scene = o.scene;
  // Stored as the opened level before the screen starts (a first start stores level 1).
  setup.level = playedLevel(o);
  // Every screen file is read once more for pictures without art (four times the cost of building
  // the screen): headless runs check, and a window only with --verbose; a window still warns of each
  // unknown picture as it is drawn.
  setup.checkPictures = o.app.headless || o.app.verbose;
  if (!o.levelFile.empty()) {
    LevelFileRead read = ReadLevelFile(o.levelFile);
    if (!read.text) {
      message = "cannot play the level file: " + read.error;
      return false;
    }
    setup.levelText = std::move(read.text);
  }
  TransScene::Reset();
  // A run that plays a given level is not greeted by the daily calendar when it reaches the map.
  if (o.level > 0 || !o.levelFile.empty()) dailyBonus::haschecked = true;
  std::string error;
  if (!OpenGameScreen(engine, setup, error)) {
    message = "the scene '" + o.scene + "' cannot be loaded: " + error;
    return false;
  }
  return true;
}

bool LevelStarted(HeadlessRunner& runner, const LevelStartCheck& check, const LevelRunOptions& o) {
  if (o.scene != "game") return true;
  runner.runUntil(&LevelStartCheck::loadRan, kLoadFrameLimit);
  if (std::string why = LevelStartCheck::failure(); !why.empty()) {
    check.forgetFailedLevel(o.level > 0);
    std::fprintf(stderr, "plinkora: the level cannot be played: %s\n", why.c_str());
    return false;
  }
  return true;
}

int64_t HeadlessClockStart(const LevelRunOptions& o) { return o.clock ? *o.clock : CalendarClock::kDefaultVirtualStart; }

namespace {

// The headless demo's few lines: what the bot did with the level.
void printDemoSummary(int level, const std::vector<ShotOutcome>& shots) {
  int refused = 0, popped = 0, dropped = 0;
  for (const ShotOutcome& s : shots) {
    refused += s.refused ? 1 : 0;
    popped += s.popped;
    dropped += s.dropped;
  }
  std::printf("Plinkora demo: the bot played level %d headless.\n", level);
  std::printf("  shots fired %d (refused %d), balls popped %d, dropped %d\n", int(shots.size()) - refused, refused,
              popped, dropped);
  std::printf("  result %s with score %d and %d star(s), %d move(s) left\n",
              GamePlay::GameStatus() == GameState::Win ? "won" : "lost", mainscript::score,
              mainscript::Instance ? mainscript::Instance->stars : 0, static_cast<int>(LevelData::LimitAmount()));
  std::printf("  (plinkora --level %d opens it in a window; --help lists every option)\n", level);
}

int runHeadlessLevel(const LevelRunOptions& o) {
  if (!o.input.empty() || !o.record.empty()) return RunScriptedHeadless(o);
  const AppOptions& a = o.app;
  Vec2 screen = a.screenGiven ? Vec2{float(a.screenWidth), float(a.screenHeight)} : Vec2{1080, 1920};
  QApp::Instance().loadLevelFromResource = a.dataDir.empty();
  if (!a.dataDir.empty()) Util::SetPersistentDataPath(a.dataDir);
  // With a data folder the player data is kept there; without one every run starts as a new player.
  if (!a.dataDir.empty()) Prefs::openGlobal(DataDir::prepare(a.dataDir) / Prefs::kFileName);
  else Prefs::global().deleteAll();
  std::string assets = a.resolvedAssets();

  std::unique_ptr<SdlContext> sdl;
  Presentation pres;
  std::unique_ptr<OffscreenCapture> capture;
  if (!a.screenshot.empty()) {
    sdl = std::make_unique<SdlContext>(false);
    if (!sdl->ok()) {
      std::fprintf(stderr, "plinkora: cannot start the offscreen renderer: %s\n", sdl->error().c_str());
      return 1;
    }
    if (!pres.load(assets)) return 1;
    capture = std::make_unique<OffscreenCapture>(*pres.builder, pres.fonts);
  }
  Engine engine;
  engine.calendar().setVirtual(HeadlessClockStart(o));
  engine.addSystem<UiSystem>(engine);
  HeadlessRunner runner(engine, screen, capture.get());
  // The share's picture: this run's own frame, when it draws frames at all.
  ShareCaptureScope shareCapture(capture ? ScreenCapture::Take([&](const std::string& png) {
    return capture->capture(engine, screen, png);
  }) : nullptr);
  LevelStartCheck check;
  if (std::string message; !OpenLevelRunScreen(engine, o, assets, message))
    return std::fprintf(stderr, "plinkora: %s\n", message.c_str()), 1;
  if (!LevelStarted(runner, check, o)) return 1;
  if (o.scene != "game") {
    // Another screen: no level to report, just its frames. Waiting for the player, network
    // answers follow real time, so the frames wait a little while a level update runs.
    if (o.untilIdle)
      runner.runUntil([&] {
        std::string busy;
        return engine.time().frameCount > 2 && ScreenIdle(engine, busy);
      }, kLevelIdleFrameLimit * 10);
    else
      runner.runFrames(a.frames > 0 ? a.frames : 60);
    std::printf("scene '%s': %lld frames, %zu objects\n", o.scene.c_str(),
                static_cast<long long>(engine.time().frameCount), engine.registry().size());
    return !a.screenshot.empty() && !runner.screenshot(a.screenshot) ? 1 : 0;
  }
  if (a.frames > 0 && !o.untilIdle && !o.shots.any())
    runner.runFrames(std::max(0, a.frames - static_cast<int>(engine.time().frameCount)));
  else if (o.shots.any())
    runner.runUntil([&] { return LevelIdle(engine); }, kLevelIdleFrameLimit);  // each shot waits for its turn
  else
    runner.runUntil(settledSince(engine), kLevelIdleFrameLimit);
  std::vector<ShotOutcome> shots;
  if (o.shots.any()) shots = RunShotPlan(runner, o.shots);
  // The screen as the player then sees it: a dialog's count-in (the win dialog's stars and score) done.
  // A bot's game shot as a picture ends there too, as with --until-idle.
  if (o.untilIdle || (o.shots.bot && !a.screenshot.empty())) {
    std::string busy;
    if (!RunUntilScreenIdle(runner, kLevelIdleFrameLimit, busy))
      std::fprintf(stderr, "plinkora: the screen was still busy with %s\n", busy.c_str());
  }
  if (o.demo) {
    printDemoSummary(playedLevel(o), shots);
    if (!a.screenshot.empty() && !runner.screenshot(a.screenshot)) return 1;
    return 0;
  }

  HeadlessReportInput in;
  in.level = playedLevel(o);
  in.seed = a.seed ? *a.seed : 1;
  in.screenWidth = screen.x;
  in.screenHeight = screen.y;
  std::string report = BuildHeadlessReport(engine, in);
  if (o.shots.any()) report = WithShots(report, shots);
  if (o.report.empty()) {
    std::printf("%s\n", report.c_str());
  } else {
    std::ofstream out(o.report, std::ios::binary | std::ios::trunc);
    out << report << "\n";
    if (!out) {
      std::fprintf(stderr, "plinkora: cannot write the report to '%s'\n", o.report.c_str());
      return 1;
    }
  }
  Prefs::global().save();
  if (!a.screenshot.empty() && !runner.screenshot(a.screenshot)) return 1;
  return 0;
}

int runWindowLevel(const LevelRunOptions& o) {
  const AppOptions& a = o.app;
  // Said before the window opens, not after the player has closed it.
  if (!a.screenshot.empty() && a.frames <= 0) {
    std::fprintf(stderr, "plinkora: --screenshot in a window needs --frames N (it is taken of the last frame)\n");
    return 2;
  }
  SdlContext sdl(true);
  if (!sdl.ok() || !sdl.hasDisplay()) {
    std::fprintf(stderr, "plinkora: no display found. Run the level without a window:\n"
                         "  plinkora --headless --level %d --screenshot level.png\n", o.level > 0 ? o.level : 1);
    return 2;
  }
  std::string assets = a.resolvedAssets();
  Presentation pres;
  if (!pres.load(assets)) return 1;
  if (!a.dataDir.empty()) Util::SetPersistentDataPath(a.dataDir);
  Prefs::openGlobal(DataDir::prepare(a.dataDir) / Prefs::kFileName);
  SdlWindow window;
  std::string error;
  RendererChoice choice = a.renderer == "gl" ? RendererChoice::OpenGL
                          : a.renderer == "software" ? RendererChoice::Software : RendererChoice::Auto;
  if (!window.open("Plinkora", a.screenWidth, a.screenHeight, choice, false, error)) {
    std::fprintf(stderr, "plinkora: %s\n", error.c_str());
    return 1;
  }
  // A player at a window: links and mails open in the desktop's own handlers.
  Handoff::recordOnly = false;

  // The window opens where it was left, unless the command line gives a size.
  const std::filesystem::path placeFile = DataDir::prepare(a.dataDir) / WindowPlacement::kFileName;
  if (auto placed = WindowPlacement::load(placeFile); placed && !a.screenGiven) window.restore(*placed);
  Engine engine;
  engine.input().setScreenSize(window.screenSize());
  engine.addSystem<UiSystem>(engine);
  WindowAudio audio(pres.assets / "sound");
  audio.attachTo(engine);
  auto* renderer = engine.addSystem<SdlRenderSystem>(engine, window, *pres.builder, pres.fonts);
  SdlInput input(engine, window, renderer);
  LevelStartCheck check;
  bool loadChecked = o.scene != "game", loadFailed = false;
  if (std::string message; !OpenLevelRunScreen(engine, o, assets, message)) {
    // Nothing to play: the reason stays on screen until the player closes the window.
    std::fprintf(stderr, "plinkora: %s\n", message.c_str());
    ShowLoadFailureNotice(engine, message);
    loadChecked = loadFailed = true;
  }
  SdlRunLoop loop(engine, input);
  // The share's picture: the window's next frame.
  ShareCaptureScope shareCapture([renderer](const std::string& png) {
    renderer->captureNextFrame(png);
    return true;
  });
  WindowSession session(o, engine, input, loop);
  FreedMemoryReturn freedMemory;
  auto afterFrame = [&] {
    if (!loadChecked && LevelStartCheck::loadRan()) {
      loadChecked = true;
      if (std::string why = LevelStartCheck::failure(); !why.empty()) {
        loadFailed = true;
        check.forgetFailedLevel(o.level > 0);
        std::fprintf(stderr, "plinkora: the level cannot be played: %s\n", why.c_str());
        ShowLoadFailureNotice(engine, why);
      }
    }
    if (!a.screenshot.empty() && engine.time().frameCount == a.frames - 1) renderer->captureNextFrame(a.screenshot);
    if (AppExit::requested) loop.quit();
    ApplyPlayerFrameRules(engine);
    session.afterFrame();
    freedMemory.afterFrame(engine);
  };
  if (session.hasShots())
    session.playShots(afterFrame);
  else
    loop.run(a.frames, afterFrame);
  Log::debug("window frames " + std::to_string(engine.time().frameCount) + ", drawn " +
             std::to_string(renderer->framesDrawn()) + " (" + std::to_string(renderer->framesPartial()) +
             " in part), skipped as unchanged " + std::to_string(renderer->framesSkipped()));
  Prefs::global().save();
  if (!window.placement().save(placeFile)) Log::warning("cannot keep the window's place in " + placeFile.string());
  if (int code = session.finish()) return code;
  if (!a.screenshot.empty() && !renderer->captureDone()) {
    std::fprintf(stderr, "plinkora: the window closed before frame %d: no screenshot\n", a.frames);
    return 1;
  }
  return loadFailed ? 1 : 0;
}

}  // namespace

bool WantsLevelRun(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--showcase" || a == "--bench-frames") return false;
  return true;
}

std::optional<LevelRunOptions> ParseLevelRun(const std::vector<std::string>& args, std::string& error) {
  LevelRunOptions o;
  bool sceneGiven = false;
  for (const std::string& a : args) o.commandLine += (o.commandLine.empty() ? "" : " ") + a;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool takesValue = a == "--level" || a == "--level-file" || a == "--report" || a == "--scene" || a == "--input" ||
                      a == "--record" || a == "--clock";
    if (takesValue && i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    if (a == "--level") {
      if (!parseInt(args[++i], o.level) || o.level < 1) {
        error = "--level needs a level number from 1, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--level-file") {
      o.levelFile = args[++i];
    } else if (a == "--report") {
      o.report = args[++i];
    } else if (a == "--input") {
      o.input = args[++i];
    } else if (a == "--record") {
      o.record = args[++i];
    } else if (a == "--clock") {
      o.clock = CalendarClock::parseIso(args[++i]);
      if (!o.clock) {
        error = "--clock needs a date and time like 2027-02-28T09:00:00, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      o.scene = args[++i];
      sceneGiven = true;
    } else if (a == "--demo") {
      o.demo = true;
      rest.push_back("--headless");
    } else if (TakeShotOption(args, i, o.shots, error)) {
      if (!error.empty()) return std::nullopt;
    } else if (a == "--launcher-colors") {
      if (i + 1 >= args.size()) error = a + " needs a value";
      if (!error.empty() || !mainscript::ParseLauncherColors(args[++i], error)) return std::nullopt;
    } else if (a == "--until-idle") {
      o.untilIdle = true;
    } else {
      rest.push_back(a);
    }
  }
  if (o.demo && !o.shots.any()) {
    size_t at = 0;
    std::vector<std::string> bot = {"--bot", "greedy"};
    TakeShotOption(bot, at, o.shots, error);
    if (o.level == 0) o.level = 1;
  }
  if (!o.levelFile.empty() && o.level == 0) o.level = 1;
  // Nothing asked for: the game starts as a player starts it, at the loading screen.
  if (!sceneGiven && o.level == 0 && !o.demo && !o.shots.any() && o.input.empty()) o.scene = "loading";
  auto app = AppOptions::parse(rest, error);
  if (!app) return std::nullopt;
  o.app = *app;
  if (!o.app.headless && (!o.input.empty() || o.clock)) {
    error = std::string(o.input.empty() ? "--clock" : "--input") + " works in headless runs: add --headless";
    return std::nullopt;
  }
  return o;
}

int RunLevel(const LevelRunOptions& o) {
  o.app.applyLogLevel();
  if (std::string error; !o.app.loadSettings(error)) return std::fprintf(stderr, "plinkora: %s\n", error.c_str()), 1;
  Random::global().setSeed(o.app.seed ? *o.app.seed : 1);
  return o.app.headless ? runHeadlessLevel(o) : runWindowLevel(o);
}
