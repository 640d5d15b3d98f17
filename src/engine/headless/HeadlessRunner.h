#pragma once
// Drives an engine without a window: runs frames on the virtual clock, injects pointer presses,
// moves and releases at screen points and the back key, sends sounds to a recording device, and saves
// frames through a FrameCapture when one is given.
#include <functional>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/headless/FrameCapture.h"

namespace engine {

class HeadlessRunner {
 public:
  // Sets the screen size and routes the engine's audio to the recording device.
  HeadlessRunner(Engine& engine, Vec2 screen = {1080, 1920}, FrameCapture* capture = nullptr);
  // Takes the recording device away from the engine: sounds still playing when the engine's objects
  // go (a looping music kept across screens) stop without reaching it.
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  Engine& engine() { return engine_; }
  NullAudioDevice& audio() { return audio_; }
  Vec2 screen() const { return screen_; }
  void setScreen(Vec2 screen);
  void setCapture(FrameCapture* capture) { capture_ = capture; }

  // Runs a number of frames.
  void runFrames(int frames);
  // Runs until the condition holds (checked before each frame) or maxFrames ran; true when it held.
  bool runUntil(const std::function<bool()>& condition, int maxFrames);
  // Runs frames for a span of game seconds (rounded up to whole frames).
  void runSeconds(double seconds);

  // Queues input for the next frame.
  void press(Vec2 screenPoint, int finger = 0) { engine_.input().pushDown(screenPoint, finger); }
  void move(Vec2 screenPoint, int finger = 0) { engine_.input().pushMove(screenPoint, finger); }
  void release(Vec2 screenPoint, int finger = 0) { engine_.input().pushUp(screenPoint, finger); }
  void back() { engine_.input().pushBack(); }
  // Press, one frame, release, one frame.
  void tap(Vec2 screenPoint);
  // Press at a point, moves in steps frame by frame to another point, release.
  void drag(Vec2 from, Vec2 to, int steps = 8);

  // Saves the current frame; false when no capture is wired or it failed.
  bool screenshot(const std::string& pngPath);

 private:
  Engine& engine_;
  Vec2 screen_;
  FrameCapture* capture_;
  NullAudioDevice audio_;
};

}  // namespace engine
