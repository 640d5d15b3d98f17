/*
 * Steps an engine from code, frame by frame, with input events queued for the frames that follow.
 * The multi-frame helpers go through runFrame, which uses the lent step if there is one and the
 * engine's own frame otherwise. Once that step returns false the runner stays stopped.
 */
#include "engine/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

HeadlessRunner::HeadlessRunner(Engine& engine, Vec2 screen, FrameCapture* capture, Mode mode)
    : engine_(engine), screen_(screen), capture_(capture) {
  engine_.input().setScreenSize(screen);
  if (mode == Mode::InWindow) return;
  if (!engine_.calendar().isVirtual()) engine_.calendar().setVirtual(CalendarClock::kDefaultVirtualStart);
  AudioSystem* audio = engine_.system<AudioSystem>();
  if (!audio) audio = engine_.addSystem<AudioSystem>(engine_);
  audio->setDevice(&audio_);
}

HeadlessRunner::~HeadlessRunner() {
  // The device is a member of this runner, so the audio system must let go of it, unless another
  // device has been set since.
  if (AudioSystem* audio = engine_.system<AudioSystem>(); audio && audio->device() == &audio_) audio->setDevice(nullptr);
}

void HeadlessRunner::setScreen(Vec2 screen) {
  screen_ = screen;
  engine_.input().setScreenSize(screen);
  engine_.markDirty();
}

bool HeadlessRunner::runFrame() {
  if (stopped_) return false;
  if (step_) {
    if (!step_()) stopped_ = true;
  } else {
    engine_.runFrame();
  }
  // Skipped for the frame whose step asked to stop.
  if (!stopped_ && after_) after_();
  return !stopped_;
}

bool HeadlessRunner::runFrameAfterIdle(double seconds) {
  if (stopped_) return false;
  // Goes straight to the engine, even when a frame step is lent.
  engine_.runFrameAfterIdle(seconds);
  if (after_) after_();
  return true;
}

void HeadlessRunner::runFrames(int frames) {
  for (int i = 0; i < frames && runFrame(); ++i) {
  }
}

bool HeadlessRunner::runUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    if (!runFrame()) return false;
  }
  // One more check, for a condition met by the last frame.
  return condition();
}

void HeadlessRunner::press(Vec2 p, int finger) {
  if (tap_) tap_(Input::EventKind::Down, p, finger);
  engine_.input().pushDown(p, finger);
}

void HeadlessRunner::move(Vec2 p, int finger) {
  if (tap_) tap_(Input::EventKind::Move, p, finger);
  engine_.input().pushMove(p, finger);
}

void HeadlessRunner::release(Vec2 p, int finger) {
  if (tap_) tap_(Input::EventKind::Up, p, finger);
  engine_.input().pushUp(p, finger);
}

void HeadlessRunner::back() {
  if (tap_) tap_(Input::EventKind::Back, {}, 0);
  engine_.input().pushBack();
}

void HeadlessRunner::runSeconds(double seconds) {
  float step = engine_.time().step > 0 ? engine_.time().step : 1.0f / 60.0f;
  // The small slack stops rounding noise from adding a frame: at 1/60, 0.5 seconds gives 30 frames
  // and 0.51 gives 31.
  runFrames(int(std::ceil(seconds / step - 1e-6)));
}

void HeadlessRunner::tap(Vec2 p) {
  press(p);
  runFrames(1);
  release(p);
  runFrames(1);
}

void HeadlessRunner::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  runFrames(1);
  for (int i = 1; i <= steps; ++i) {
    // The last move lands on the end point, so the release does not jump.
    move(from + (to - from) * (float(i) / float(steps)));
    runFrames(1);
  }
  release(to);
  runFrames(1);
}

bool HeadlessRunner::screenshot(const std::string& path) {
  if (!capture_) {
    Log::error("No frame capture is wired in; cannot save " + path);
    return false;
  }
  return capture_->capture(engine_, screen_, path);
}

}  // namespace engine
