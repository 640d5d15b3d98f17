/*
 * Ties a windowed run to its recording, its planned shots and its closing report. When recording
 * is on, input and pause changes reach the recorder stamped with the current frame number, and
 * still gaps are added after the frame that covered them.
 */
#include "app/WindowSession.h"

#include <cstdio>

#include "app/HeadlessReport.h"
#include "app/InputRecorder.h"
#include "app/TextFile.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"

using namespace engine;

WindowSession::WindowSession(const LevelRunOptions& o, Engine& e, SdlInput& input, SdlRunLoop& loop)
    : options_(o), engine_(e), input_(input), loop_(loop), stillFrames_(loop.stillFrames()) {
  if (o.record.empty()) return;
  recorder_ = std::make_unique<InputRecorder>(o.record, o.commandLine, o.app.seed ? *o.app.seed : 1,
                                              e.calendar().utcNow(), e.input().screenSize());
  SdlInput::Capture capture;
  capture.event = [this](Input::EventKind k, Vec2 p, int) { recorder_->event(engine_.time().frameCount, k, p); };
  capture.paused = [this](bool paused) { recorder_->command(engine_.time().frameCount, paused ? "pause" : "resume"); };
  input_.setCapture(std::move(capture));
}

// The capture callbacks hold this object, so they must be removed before it goes.
WindowSession::~WindowSession() { input_.setCapture({}); }

void WindowSession::afterFrame() {
  if (loop_.stillFrames() == stillFrames_) return;
  stillFrames_ = loop_.stillFrames();
  // The frame just run covered a still gap: the replay runs it the same way.
  if (recorder_) {
    char gap[40];
    // Nine significant digits are enough to restore a float exactly.
    std::snprintf(gap, sizeof gap, "idle %.9gs", double(engine_.time().unscaledDeltaTime));
    // The counter has already moved past the frame just run: at 51 the gap is stamped 50, so a
    // replay stops at 50 and runs that frame with the gap.
    recorder_->command(engine_.time().frameCount - 1, gap);
  }
}

void WindowSession::playShots(const std::function<void()>& afterFrame) {
  HeadlessRunner runner(engine_, engine_.input().screenSize(), nullptr, HeadlessRunner::Mode::InWindow);
  runner.setFrameStep([this, &afterFrame] {
    int64_t before = engine_.time().frameCount;
    loop_.run(1, afterFrame);
    // The loop can return without running a frame; an unchanged counter tells the runner so.
    return engine_.time().frameCount != before;
  });
  if (recorder_)
    runner.setEventTap([this](Input::EventKind k, Vec2 p, int) { recorder_->event(engine_.time().frameCount, k, p); });
  shots_ = RunShotPlan(runner, options_.shots);
}

int WindowSession::finish() {
  std::string error;
  // The recording is closed first, and if that fails no report is written.
  if (recorder_ && !recorder_->finish(engine_.time().frameCount, error)) {
    std::fprintf(stderr, "plinkora: %s\n", error.c_str());
    return 1;
  }
  if (options_.report.empty()) return 0;
  HeadlessReportInput in;
  in.level = options_.level > 0 ? options_.level : Prefs::global().getInt("OpenLevel", 1);
  in.seed = options_.app.seed ? *options_.app.seed : 1;
  in.screenWidth = engine_.input().screenSize().x;
  in.screenHeight = engine_.input().screenSize().y;
  std::string report = BuildHeadlessReport(engine_, in);
  if (!shots_.empty()) report = WithShots(report, shots_);
  if (!WriteTextFile(options_.report, report + "\n", error)) {
    std::fprintf(stderr, "plinkora: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
