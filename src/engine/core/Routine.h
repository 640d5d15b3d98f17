#pragma once
// Resumable routines: C++20 coroutines owned by a behaviour. A routine runs at once up to its first
// wait, then resumes in the routine phase of the frame loop when its wait is over:
//   co_await wait(0.5f);          // game seconds (scaled by the time scale)
//   co_await waitReal(1.0f);      // unscaled seconds
//   co_await nextFrame();         // the next frame
//   co_await endOfFrame();        // after this frame's rendering
//   co_await nextPhysicsStep();   // after the next fixed physics step
//   co_await waitUntil(cond);     // the first frame the condition holds
//   co_await childRoutine();      // runs the child to its end first
//   co_await handle;              // until a separately started routine ends
// Routines stop when their owner is destroyed or deactivated, or by hand.
// Name a lambda before awaiting on it: g++ 12 destroys a lambda temporary inside a co_await
// operand twice, so captured shared pointers lose a reference (tests/unit/core/CoAwaitLintTest).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineEntry;

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Condition };

// The coroutine type of a routine. Move-only; owns its frame until started.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;  // parent routine waiting on this one
    bool done = false;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // True when the routine has a body that has not finished.
  bool valid() const { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine frame.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_{};
};

// Identifies a started routine; reads as not running once it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True while the routine exists and has not finished.
  bool running() const;
  uint64_t id() const { return id_; }

  bool await_ready() const noexcept { return !running(); }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  RoutineHandle(RoutineScheduler* s, uint64_t id) : scheduler_(s), id_(id) {}
  RoutineScheduler* scheduler_ = nullptr;
  uint64_t id_ = 0;
};

// A wait: what the running routine suspends on.
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  // Hands the wait (and its condition) to the routine's entry.
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const noexcept {}
};

// Waits the given game seconds (affected by the time scale).
inline WaitAwaiter wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Waits the given unscaled seconds.
inline WaitAwaiter waitReal(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
// Waits until the next frame's routine phase.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Waits until the end of this frame (after rendering).
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Waits until after the next fixed physics step.
inline WaitAwaiter nextPhysicsStep() { return {WaitKind::PhysicsStep, 0, {}}; }
// Waits until the condition holds (checked once per frame in the routine phase; at once if true).
// The condition moves into the waiting routine: await each waitUntil value once.
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, std::move(condition)};
}

struct RoutineEntry {
  uint64_t id = 0;
  Handle<Behaviour> owner;
  bool hasOwner = false;
  Routine::Handle root{};
  std::coroutine_handle<> top{};  // innermost running child
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> condition;
  bool running = false;  // being resumed right now
  bool stopped = false;
  bool finished = false;
  WaitKind counted = WaitKind::None;  // the phase count it is in (end of frame, physics step), if any
};

// Runs every started routine; owned by the engine.
class RoutineScheduler {
 public:
  struct Clock {
    const double* time;
    const double* unscaledTime;
    const int64_t* frame;
  };
  explicit RoutineScheduler(Clock clock) : clock_(clock) {}
  ~RoutineScheduler();

  // Starts a routine owned by a behaviour (or by nobody when owner is null): runs it to its first wait.
  RoutineHandle start(Routine routine, Behaviour* owner);
  // Stops one routine; safe from inside it.
  void stop(const RoutineHandle& handle);
  // Stops every routine owned by the behaviour.
  void stopAll(const Behaviour* owner);
  // Stops everything.
  void clear();
  // True while the routine is alive.
  bool running(uint64_t id) const;

  // Resumes routines waiting on time, a frame or a condition.
  void runUpdatePhase();
  // Resumes routines waiting for the end of the frame.
  void runEndOfFramePhase();
  // Resumes routines waiting for a physics step.
  void runPhysicsPhase();
  // Number of live routines.
  size_t size() const { return entries_.size(); }
  // The earliest end of a wait on the clock: scaled time of the first game-seconds wait and unscaled
  // time of the first real-seconds wait (infinity when there is none).
  void nextTimedWake(double& scaled, double& unscaled) const;

  // Called by awaiters: the entry being resumed now.
  static RoutineEntry* current();

 private:
  void resume(RoutineEntry& e);
  void sweep();
  // Keep the counts of entries waiting for the end of the frame or a physics step, so a phase with
  // nobody waiting for it walks no entries.
  void countWait(RoutineEntry& e);
  void uncountWait(RoutineEntry& e);
  bool due(const RoutineEntry& e, bool endOfFrame, bool physics) const;
  void runPhase(bool endOfFrame, bool physics);

  Clock clock_;
  bool sweepDue_ = false;  // an entry finished or was stopped since the last sweep
  size_t endOfFrameWaits_ = 0, physicsWaits_ = 0;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
