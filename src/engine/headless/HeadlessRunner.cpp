#include "engine/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

HeadlessRunner::HeadlessRunner(Engine& engine, Vec2 screen, FrameCapture* capture)
    : engine_(engine), screen_(screen), capture_(capture) {
  engine_.input().setScreenSize(screen);
  AudioSystem* audio = engine_.system<AudioSystem>();
  if (!audio) audio = engine_.addSystem<AudioSystem>(engine_);
  audio->setDevice(&audio_);
}

HeadlessRunner::~HeadlessRunner() {
  if (AudioSystem* audio = engine_.system<AudioSystem>(); audio && audio->device() == &audio_) audio->setDevice(nullptr);
}

void HeadlessRunner::setScreen(Vec2 screen) {
  screen_ = screen;
  engine_.input().setScreenSize(screen);
  engine_.markDirty();
}

void HeadlessRunner::runFrames(int frames) { engine_.runFrames(frames); }

bool HeadlessRunner::runUntil(const std::function<bool()>& condition, int maxFrames) {
  return engine_.runUntil(condition, maxFrames);
}

void HeadlessRunner::runSeconds(double seconds) {
  float step = engine_.time().step > 0 ? engine_.time().step : 1.0f / 60.0f;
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
