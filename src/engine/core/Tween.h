#pragma once
// Tweens: timed changes of an object's position, scale, rotation or alpha, or of any float, with
// easing, delays, loops, paths through nodes, sequences and completion callbacks. They read game time
// (or unscaled time when asked) and run after the routine phase of each frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class TweenManager;

enum class LoopType { Restart, PingPong };
enum class PathType { Linear, CatmullRom };

class Tween {
 public:
  using Applier = std::function<void(float eased)>;
  using Starter = std::function<Applier()>;

  // Waits this many seconds before starting.
  Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
  // Picks the easing curve.
  Tween& setEase(Ease e) { ease_ = e; return *this; }
  // Repeats: count -1 loops forever; each loop restarts or plays backwards (ping-pong).
  Tween& setLoops(int count, LoopType type = LoopType::Restart) { loops_ = count; loopType_ = type; return *this; }
  // Runs on unscaled time (ignores the time scale).
  Tween& setRealTime(bool real = true) { realTime_ = real; return *this; }
  // A name to kill or pause the tween by.
  Tween& setId(std::string id) { id_ = std::move(id); return *this; }
  // Called once when the tween ends by itself or is completed.
  Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  // Sends a message by name to an object's behaviours when the tween completes.
  Tween& onCompleteMessage(GameObject* target, std::string message);
  // Called every time the tween applies a value, with the eased progress.
  Tween& onUpdate(std::function<void(float)> fn) { onUpdate_ = std::move(fn); return *this; }

  // Unique number of this tween.
  int number() const { return number_; }
  const std::string& id() const { return id_; }
  // The object the tween changes (null for value tweens).
  GameObject* target() const { return target_.get(); }
  // Seconds of one loop, not counting the delay.
  float duration() const { return duration_; }
  // Delay plus every loop (infinite loops count once).
  float totalDuration() const;
  // True until it completes or is killed.
  bool alive() const { return alive_; }
  bool paused() const { return paused_; }

 private:
  friend class TweenManager;
  friend class Sequence;
  Tween() = default;
  // Moves local time to t (seconds since the tween was started, delay included); true when done.
  bool seek(float t);
  void finish(bool callCallbacks);

  int number_ = 0;
  std::string id_;
  Handle<GameObject> target_;
  bool hasTarget_ = false;
  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::Linear;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool realTime_ = false;
  float elapsed_ = 0;
  bool alive_ = true;
  bool paused_ = false;
  bool inSequence_ = false;
  Starter starter_;
  Applier applier_;
  bool begun_ = false;
  std::function<void()> onComplete_;
  std::function<void(float)> onUpdate_;
  std::vector<struct SequenceItem>* items_ = nullptr;  // set for sequences
};

// A sequence: tweens and callbacks placed on one timeline.
struct SequenceItem {
  float at = 0;
  Tween* tween = nullptr;           // null for callbacks
  std::function<void()> callback;
  bool called = false;
};

class Sequence {
 public:
  // Adds a tween after everything placed so far.
  Sequence& append(Tween& tween);
  // Adds a tween starting together with the last appended one.
  Sequence& join(Tween& tween);
  // Places a tween at a time on the timeline.
  Sequence& insert(float at, Tween& tween);
  // Adds a pause after everything placed so far.
  Sequence& appendInterval(float seconds);
  // Adds a call after everything placed so far.
  Sequence& appendCallback(std::function<void()> fn);
  // The tween that runs the timeline (for delay, loops, callbacks, kill).
  Tween& tween() { return *self_; }

 private:
  friend class TweenManager;
  Tween* self_ = nullptr;
  std::vector<SequenceItem> items_;
  float end_ = 0;
  float lastStart_ = 0;
};

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // World position to a point.
  Tween& move(GameObject* target, Vec3 to, float duration);
  // Local position to a point.
  Tween& moveLocal(GameObject* target, Vec3 to, float duration);
  // One world axis (0 x, 1 y, 2 z) to a value.
  Tween& moveAxis(GameObject* target, int axis, float to, float duration, bool local = false);
  // Local scale to a value.
  Tween& scale(GameObject* target, Vec3 to, float duration);
  // Local z rotation to an angle in degrees (no wrapping: 0 to 360 turns once).
  Tween& rotate(GameObject* target, float toDegrees, float duration);
  // Alpha of the object's renderer or canvas element to a value.
  Tween& fade(GameObject* target, float toAlpha, float duration);
  // A float from one value to another, handed to a setter.
  Tween& value(float from, float to, float duration, std::function<void(float)> set);
  // Along a path from the current position through the nodes.
  Tween& path(GameObject* target, std::vector<Vec3> nodes, float duration, PathType type = PathType::Linear,
              bool local = false);
  // Calls a function after a delay.
  Tween& delayedCall(float seconds, std::function<void()> fn);
  // A new, empty sequence.
  Sequence& sequence();

  // Advances every running tween.
  void update(float dt, float unscaledDt);
  // Kills (or completes first) every tween on the object; returns how many.
  int kill(GameObject* target, bool complete = false);
  // Kills (or completes first) every tween with the id; returns how many.
  int kill(std::string_view id, bool complete = false);
  // Kills one tween by number.
  bool kill(int number, bool complete = false);
  // Pauses or resumes every tween on the object.
  int setPaused(GameObject* target, bool paused);
  // Pauses or resumes every tween with the id.
  int setPaused(std::string_view id, bool paused);
  // True when some live tween changes the object.
  bool isTweening(GameObject* target) const;
  // True when some live, running tween that comes to an end (not one looping forever) changes it.
  bool hasEndingTween(GameObject* target) const;
  // Live tweens.
  size_t size() const;
  // Kills everything without callbacks.
  void clear();

 private:
  Tween& make(GameObject* target, float duration, Tween::Starter starter);
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  int nextNumber_ = 1;
  bool updating_ = false;
};

}  // namespace engine
