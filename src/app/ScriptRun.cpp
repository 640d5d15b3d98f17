/*
 * Plays a run without a window from an input script, a shot plan or a plain frame count, then
 * writes the recording, report and screenshot. RunScriptedHeadless settles seed, screen and clock
 * first, because the session takes them at construction and opens the first screen with them. The
 * script runner then drives ScriptSession through the ScriptHost interface, and a restart replaces
 * engine and runner while recorder, capture and collected shots carry on.
 */
#include "app/ScriptRun.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/HeadlessReport.h"
#include "app/InputRecorder.h"
#include "app/LevelStartCheck.h"
#include "app/PlayerFrame.h"
#include "app/Presentation.h"
#include "app/ScreenIdle.h"
#include "app/ScriptRunner.h"
#include "app/TextFile.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/OffscreenCapture.h"
#include "platform/share/ScreenCapture.h"
#include "engine/sdl/SdlContext.h"
#include "engine/ui/UiSystem.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "play/GameScreen.h"

using namespace engine;

namespace {

// The game as one process runs it: one engine at a time, a fresh one after each restart.
class ScriptSession : public ScriptHost {
 public:
  ScriptSession(const LevelRunOptions& o, std::string assets, Vec2 screen, uint64_t seed, int64_t clock)
      : o_(o), assets_(std::move(assets)), screen_(screen), seed_(seed), clock_(clock) {}

  // Starts the game as the command line asks; false (said on stderr) when it cannot.
  bool start() {
    // Capture and recorder have to exist before newEngine(), which hands the one to the runner and
    // hooks the other to its input events.
    if (!o_.app.screenshot.empty() && !startCapture()) return false;
    if (!o_.app.dataDir.empty()) Prefs::openGlobal(DataDir::prepare(o_.app.dataDir) / Prefs::kFileName);
    if (!o_.record.empty()) recorder_ = std::make_unique<InputRecorder>(o_.record, o_.commandLine, seed_, clock_, screen_);
    newEngine();
    std::string message;
    if (!OpenLevelRunScreen(*engine_, o_, assets_, message)) {
      std::fprintf(stderr, "plinkora: %s\n", message.c_str());
      return false;
    }
    LevelStartCheck check;
    return LevelStarted(*runner_, check, o_);
  }

  HeadlessRunner& runner() override { return *runner_; }
  uint64_t seed() const override { return seed_; }

  void note(const std::string& command) override {
    if (recorder_) recorder_->command(engine_->time().frameCount, command);
  }

  bool restart(bool background, std::string& error) override {
    // Pausing comes before the unsaved values are dropped, so anything the game saves in response
    // to the pause survives.
    if (background) engine_->setPaused(true);
    // Read while the old engine still exists; the new one continues from this time instead of the
    // original start.
    int64_t now = engine_->calendar().utcNow();
    // Killed: whatever the game had not saved is gone. A memory-only store stays as it is.
    if (Prefs::global().isPersistent()) {
      Prefs::global().dropUnsaved();
      Prefs::closeGlobal();
    }
    // The runner was built on a reference to the engine, so it goes first.
    runner_.reset();
    engine_.reset();
    if (!o_.app.dataDir.empty()) Prefs::openGlobal(DataDir::prepare(o_.app.dataDir) / Prefs::kFileName);
    clock_ = now;
    ++restarts_;
    newEngine();
    GameScreenSetup setup;
    setup.assets = assets_;
    // A restart opens the app's own first scene, not the level named on the command line.
    setup.scene = AppStartScene(assets_);
    if (!OpenGameScreen(*engine_, setup, error)) return error = "the app cannot start again: " + error, false;
    return true;
  }

  bool writeReport(const std::string& file, std::string& error) override {
    std::string text = report();
    if (file.empty()) return std::printf("%s\n", text.c_str()), true;
    return WriteTextFile(file, text + "\n", error);
  }

  // The report of the run so far.
  std::string report() {
    HeadlessReportInput in;
    // After a restart the asked-for level no longer says what is being played, so the stored one
    // is reported, or 1 if none is stored.
    in.level = o_.level > 0 && !restarted() ? o_.level : engine::Prefs::global().getInt("OpenLevel", 1);
    in.seed = seed_;
    in.screenWidth = screen_.x;
    in.screenHeight = screen_.y;
    std::string text = BuildHeadlessReport(*engine_, in);
    return shots_.empty() ? text : WithShots(text, shots_);
  }

  void addShots(const std::vector<ShotOutcome>& shots) { shots_.insert(shots_.end(), shots.begin(), shots.end()); }
  // Ends the recording at the frame the run stopped; false with the reason.
  bool finishRecording(std::string& error) {
    // Without a recorder there is nothing to finish, which counts as success.
    return !recorder_ || recorder_->finish(engine_->time().frameCount, error);
  }
  bool screenshot(const std::string& path) { return runner_->screenshot(path); }

 private:
  bool restarted() const { return restarts_ > 0; }

  bool startCapture() {
    sdl_ = std::make_unique<SdlContext>(false);
    if (!sdl_->ok()) {
      std::fprintf(stderr, "plinkora: cannot start the offscreen renderer: %s\n", sdl_->error().c_str());
      return false;
    }
    if (!pres_.load(assets_)) return false;
    capture_ = std::make_unique<OffscreenCapture>(*pres_.builder, pres_.fonts);
    return true;
  }

  // Used for the first start and for each restart. The calendar is set before any screen opens, so
  // the game's first look at the time already sees clock_.
  void newEngine() {
    engine_ = std::make_unique<Engine>();
    engine_->calendar().setVirtual(clock_);
    engine_->addSystem<UiSystem>(*engine_);
    runner_ = std::make_unique<HeadlessRunner>(*engine_, screen_, capture_.get());
    Engine& e = *engine_;
    runner_->setAfterFrame([&e] { ApplyPlayerFrameRules(e); });
    // The share's picture: this run's own frame, when it draws frames at all.
    shareCapture_.reset();
    // The old scope is reset above because plain assignment would build the new one before
    // destroying the old. The callback goes through runner_, so it uses the current runner.
    if (capture_)
      shareCapture_ = std::make_unique<ShareCaptureScope>([this](const std::string& png) { return runner_->screenshot(png); });
    if (recorder_)
      runner_->setEventTap([this, &e](Input::EventKind k, Vec2 p, int) { recorder_->event(e.time().frameCount, k, p); });
  }

  // A reference: the options must outlive the session.
  const LevelRunOptions& o_;
  std::string assets_;
  Vec2 screen_;
  uint64_t seed_;
  int64_t clock_;
  int restarts_ = 0;
  // Members are destroyed in reverse order, so the order here matters: the runner goes before its
  // engine, and the capture before the presentation and SDL context it draws with.
  std::unique_ptr<SdlContext> sdl_;
  Presentation pres_;
  std::unique_ptr<OffscreenCapture> capture_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessRunner> runner_;
  std::vector<ShotOutcome> shots_;
  std::unique_ptr<ShareCaptureScope> shareCapture_;
};

}  // namespace

std::string AppStartScene(const std::string& assets) {
  // With the error code overload, a path that cannot be checked counts as absent instead of
  // throwing, and the default scene "game" is used.
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(assets) / "scenes" / "loading.json", ec)) return "loading";
  return LevelRunOptions{}.scene;
}

int RunScriptedHeadless(const LevelRunOptions& o) {
  const AppOptions& a = o.app;
  std::vector<ScriptCommand> script;
  std::string error;
  if (!o.input.empty()) {
    auto loaded = LoadInputScript(o.input, error);
    if (!loaded) return std::fprintf(stderr, "plinkora: %s\n", error.c_str()), kScriptFailed;
    script = std::move(*loaded);
  }
  // The header: seed, screen and clock before the first screen opens.
  Vec2 screen = a.screenGiven ? Vec2{float(a.screenWidth), float(a.screenHeight)} : Vec2{1080, 1920};
  uint64_t seed = a.seed ? *a.seed : 1;
  int64_t clock = HeadlessClockStart(o);
  size_t body = 0;
  // Only the unbroken run of header commands at the top is taken; the first other command ends it.
  // Later lines win over earlier ones and over the command line, and ClockBy adds to the value so
  // far: set 1000 then by 60 gives 1060, while the reverse order gives 1000.
  for (; body < script.size() && IsHeaderCommand(script[body]); ++body) {
    const ScriptCommand& c = script[body];
    if (c.op == ScriptOp::Seed) seed = uint64_t(c.whole);
    if (c.op == ScriptOp::Screen) screen = {float(c.whole), float(c.whole2)};
    if (c.op == ScriptOp::ClockSet) clock = c.whole;
    if (c.op == ScriptOp::ClockBy) clock += c.whole;
  }
  script.erase(script.begin(), script.begin() + long(body));
  // Seeded before the session starts, since opening the level may already draw random numbers.
  Random::global().setSeed(seed);
  QApp::Instance().loadLevelFromResource = a.dataDir.empty();
  if (!a.dataDir.empty()) Util::SetPersistentDataPath(a.dataDir);

  ScriptSession session(o, a.resolvedAssets(), screen, seed, clock);
  if (!session.start()) return 1;
  int code = 0;
  // A script holding nothing but header commands is empty by now, so the run falls through to the
  // shots or the plain frame count.
  if (!script.empty()) {
    ScriptRunner runner(session);
    bool ok = runner.run(script, error);
    session.addShots(runner.shots());
    if (!ok) {
      // No return here: the recording and report are still written for a failed script, and its
      // code is returned at the end.
      std::fprintf(stderr, "plinkora: %s %s\n", o.input.c_str(), error.c_str());
      code = kScriptFailed;
    }
  } else if (o.shots.any()) {
    // As the run without a recording: the level's start first, then the shots.
    HeadlessRunner& r = session.runner();
    // The result is not checked, so the shots are played even if the level is not idle after 3600
    // frames.
    r.runUntil([&r] { return LevelIdle(r.engine()); }, kLevelIdleFrameLimit);
    session.addShots(RunShotPlan(r, o.shots));
  } else {
    session.runner().runFrames(a.frames > 0 ? a.frames : 60);
  }
  // --until-idle after a script, as after shots: the screen as the player then sees it (a dialog's
  // count-in done), not the frame the script's last line ended on.
  if (o.untilIdle && code == 0) {
    std::string busy;
    // A screen that stays busy is only mentioned on stderr; the exit code does not change.
    if (!RunUntilScreenIdle(session.runner(), kLevelIdleFrameLimit, busy))
      std::fprintf(stderr, "plinkora: the screen was still busy with %s\n", busy.c_str());
  }
  // From here a failed write returns 1 at once, replacing a script failure's code and skipping the
  // outputs that follow.
  if (!session.finishRecording(error)) return std::fprintf(stderr, "plinkora: %s\n", error.c_str()), 1;
  if (!session.writeReport(o.report, error)) return std::fprintf(stderr, "plinkora: %s\n", error.c_str()), 1;
  if (!a.screenshot.empty() && !session.screenshot(a.screenshot)) return 1;
  return code;
}
