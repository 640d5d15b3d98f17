#pragma once
// Drives an engine without a window: runs frames on the virtual clock, injects pointer presses,
// moves and releases at screen points and the back key, sends sounds to a recording device, and saves
// frames through a FrameCapture when one is given. A window can lend it its own frame step (so the
// bot plays in a window), and a tap sees every event it injects (so a run can be recorded).
#include <functional>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/headless/FrameCapture.h"

namespace engine {

class HeadlessRunner {
 public:
  // Runs one frame; false once the run has to stop (its window was closed).
  using FrameStep = std::function<bool()>;
  // Sees each injected input event (press, move, release, back) before the frame that applies it.
  using EventTap = std::function<void(Input::EventKind kind, Vec2 screenPoint, int finger)>;

  // Headless: sound goes to the recording device and the calendar is virtual (from its fixed default
  // start unless already set). InWindow: a window's engine keeps its sound and the system clock.
  enum class Mode { Headless, InWindow };

  // Sets the screen size and prepares the engine for the mode.
  HeadlessRunner(Engine& engine, Vec2 screen = {1080, 1920}, FrameCapture* capture = nullptr,
                 Mode mode = Mode::Headless);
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

  // Frames run through `step` instead of the engine directly (null: the engine's own frames).
  void setFrameStep(FrameStep step) { step_ = std::move(step); }
  // Every injected event goes to `tap` as well (null: none).
  void setEventTap(EventTap tap) { tap_ = std::move(tap); }
  // After each frame run here (a rule the player's frame loop applies too; null: none).
  void setAfterFrame(std::function<void()> after) { after_ = std::move(after); }
  // True once the frame step said stop; every later run returns at once.
  bool stopped() const { return stopped_; }

  // Runs one frame; false when the run has stopped.
  bool runFrame();
  // Runs a number of frames.
  void runFrames(int frames);
  // Runs one frame after a still gap of `seconds` in which no frame ran (a window that went still).
  bool runFrameAfterIdle(double seconds);
  // Runs until the condition holds (checked before each frame) or maxFrames ran; true when it held.
  bool runUntil(const std::function<bool()>& condition, int maxFrames);
  // Runs frames for a span of game seconds (rounded up to whole frames).
  void runSeconds(double seconds);

  // Queues input for the next frame.
  void press(Vec2 screenPoint, int finger = 0);
  void move(Vec2 screenPoint, int finger = 0);
  void release(Vec2 screenPoint, int finger = 0);
  void back();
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
  FrameStep step_;
  EventTap tap_;
  std::function<void()> after_;
  bool stopped_ = false;
};

}  // namespace engine
