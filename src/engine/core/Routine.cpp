/*
 * Runs coroutines in turns, keeping one entry per started routine with its root frame, innermost
 * active frame and current wait. Resuming an entry publishes it in a thread-local pointer, through
 * which awaiters record what the routine waits for. Each phase then resumes the entries whose wait
 * is over. Stopping or finishing only marks an entry; sweep later removes it and destroys its
 * frame, because a frame must not be destroyed while its body is running.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The entry being resumed on this thread, null outside resume. Nonnull also tells the stop methods
// that a routine body is on the call stack.
thread_local RoutineEntry* gCurrent = nullptr;
thread_local RoutineScheduler* gCurrentScheduler = nullptr;
}  // namespace

// A finished child makes its parent the top frame again and transfers control straight to it. A
// finished root has no parent, so it marks the entry and returns a no-op handle, which brings
// control back to resume. The frame stays suspended here until its owner destroys it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  h.promise().done = true;
  if (auto parent = h.promise().continuation) {
    if (gCurrent) gCurrent->top = parent;
    return parent;
  }
  if (gCurrent) gCurrent->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing the current exception is how its type is found, so that the text of a standard
    // exception can be logged.
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::error("routine stopped by an unknown exception");
  }
  if (gCurrent) gCurrent->stopped = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Makes the child the top frame, so later resumes go directly to the innermost routine, and starts
// it at once by returning its handle. The child's final awaiter uses the stored continuation to
// come back.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  if (gCurrent) {
    gCurrent->top = handle_;
    gCurrent->wait = WaitKind::None;
  }
  return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
  RoutineEntry* e = gCurrent;
  if (!e) return;
  e->wait = kind;
  e->condition = std::move(condition);
  // This is still a duration; resume turns it into an end time once the coroutine has suspended.
  e->until = amount;
  e->frame = 0;
}

bool RoutineHandle::running() const { return scheduler_ && scheduler_->running(id_); }

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
  RoutineEntry* e = gCurrent;
  if (!e) return;
  RoutineScheduler* s = scheduler_;
  uint64_t id = id_;
  e->wait = WaitKind::Condition;
  // Captures the scheduler and id by value, so the condition does not depend on this handle object
  // staying alive.
  e->condition = [s, id] { return !s->running(id); };
}

RoutineEntry* RoutineScheduler::current() { return gCurrent; }

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Routine routine, Behaviour* owner) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = Handle<Behaviour>(owner);
  entry->hasOwner = owner != nullptr;
  // Counts the owner's entries so that stopAll can return early; sweep takes the entry off again.
  if (owner) ++owner->routines_;
  entry->root = routine.release();
  entry->top = entry->root;
  // Entries are held by pointer, so this reference stays valid even if the first run starts more
  // routines and entries_ grows.
  RoutineEntry& e = *entry;
  entries_.push_back(std::move(entry));
  RoutineHandle handle(this, e.id);
  resume(e);
  return handle;
}

void RoutineScheduler::resume(RoutineEntry& e) {
  // Saved and restored because a routine body may start another routine, which nests a second
  // resume inside this one.
  RoutineEntry* prevEntry = gCurrent;
  RoutineScheduler* prevScheduler = gCurrentScheduler;
  gCurrent = &e;
  gCurrentScheduler = this;
  uncountWait(e);
  e.running = true;
  e.wait = WaitKind::None;
  e.top.resume();
  e.running = false;
  gCurrent = prevEntry;
  gCurrentScheduler = prevScheduler;
  if (e.finished || e.stopped) {
    sweepDue_ = true;
    return;
  }
  // Record when a time or frame wait ends, measured from the moment it was asked for.
  switch (e.wait) {
    // At time 10, a wait of 0.5 gets the end time 10.5.
    case WaitKind::Seconds: e.until = *clock_.time + e.until; break;
    case WaitKind::RealSeconds: e.until = *clock_.unscaledTime + e.until; break;
    case WaitKind::NextFrame: e.frame = *clock_.frame + 1; break;
    default: break;
  }
  countWait(e);
}

void RoutineScheduler::countWait(RoutineEntry& e) {
  if (e.wait == WaitKind::EndOfFrame) ++endOfFrameWaits_;
  else if (e.wait == WaitKind::PhysicsStep) ++physicsWaits_;
  else return;
  // Remembers which count was raised, so uncountWait lowers that same one once, even after wait
  // has changed.
  e.counted = e.wait;
}

void RoutineScheduler::uncountWait(RoutineEntry& e) {
  if (e.counted == WaitKind::EndOfFrame) --endOfFrameWaits_;
  else if (e.counted == WaitKind::PhysicsStep) --physicsWaits_;
  e.counted = WaitKind::None;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  for (auto& e : entries_)
    if (e->id == handle.id()) e->stopped = sweepDue_ = true;
  // Inside a routine the sweep is put off, since runPhase may be walking entries_ by index and
  // sweep would shift them.
  if (!gCurrent) sweep();
}

void RoutineScheduler::stopAll(const Behaviour* owner) {
  // A behaviour without routines (most of them) has nothing to stop. (A behaviour always stops its
  // routines as it goes, so no entry outlives its owner unstopped.)
  if (owner && owner->routines_ == 0) return;
  bool dead = false;
  for (auto& e : entries_) {
    if (e->hasOwner) {
      Behaviour* o = e->owner.get();
      if (o == owner || !o) e->stopped = sweepDue_ = true;
    }
    dead = dead || ((e->stopped || e->finished) && !e->running);
  }
  if (dead && !gCurrent) sweep();
}

void RoutineScheduler::clear() {
  for (auto& e : entries_) e->stopped = sweepDue_ = true;
  if (!gCurrent) sweep();
}

bool RoutineScheduler::running(uint64_t id) const {
  for (auto& e : entries_)
    if (e->id == id) return !e->stopped && !e->finished;
  // A swept routine is no longer found, and since ids are not reused it keeps reading as ended.
  return false;
}

bool RoutineScheduler::due(const RoutineEntry& e, bool endOfFrame, bool physics) const {
  if (e.stopped || e.finished || e.running) return false;
  // The wait is read first (plain numbers); the owner's handle only for a wait that is over, and a
  // condition is asked only of a routine whose owner lives.
  constexpr double kEps = 1e-9;
  bool over = false;
  if (endOfFrame) {
    over = e.wait == WaitKind::EndOfFrame;
  } else if (physics) {
    over = e.wait == WaitKind::PhysicsStep;
  } else {
    switch (e.wait) {
      case WaitKind::Seconds: over = *clock_.time + kEps >= e.until; break;
      case WaitKind::RealSeconds: over = *clock_.unscaledTime + kEps >= e.until; break;
      case WaitKind::NextFrame: over = *clock_.frame >= e.frame; break;
      case WaitKind::Condition:
      case WaitKind::None: over = true; break;
      default: break;
    }
  }
  if (!over || (e.hasOwner && !e.owner)) return false;
  return e.wait != WaitKind::Condition || !e.condition || e.condition();
}

void RoutineScheduler::runPhase(bool endOfFrame, bool physics) {
  if ((endOfFrame && endOfFrameWaits_ == 0) || (physics && physicsWaits_ == 0)) {
    if (sweepDue_) sweep();
    return;
  }
  // Only routines that exist when the phase begins take part; those started now wait their turn.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    RoutineEntry& e = *entries_[i];
    if (due(e, endOfFrame, physics)) resume(e);
  }
  if (sweepDue_) sweep();
}

void RoutineScheduler::nextTimedWake(double& scaled, double& unscaled) const {
  scaled = unscaled = std::numeric_limits<double>::infinity();
  for (const auto& e : entries_) {
    if (e->stopped || e->finished || (e->hasOwner && !e->owner)) continue;
    if (e->wait == WaitKind::Seconds) scaled = std::min(scaled, e->until);
    if (e->wait == WaitKind::RealSeconds) unscaled = std::min(unscaled, e->until);
  }
}

void RoutineScheduler::runUpdatePhase() { runPhase(false, false); }
void RoutineScheduler::runEndOfFramePhase() { runPhase(true, false); }
void RoutineScheduler::runPhysicsPhase() { runPhase(false, true); }

// Compacts entries_ in place, keeping the order: with A, B, C and B dead, C moves to slot 1 and
// the size becomes 2. An entry that is still running stays, even if stopped, until a later sweep.
void RoutineScheduler::sweep() {
  sweepDue_ = false;
  std::vector<Routine::Handle> dead;
  size_t w = 0;
  for (size_t r = 0; r < entries_.size(); ++r) {
    auto& e = entries_[r];
    // Routines whose owner is gone stop too.
    if (e->hasOwner && !e->owner) e->stopped = true;
    if ((e->stopped || e->finished) && !e->running) {
      uncountWait(*e);
      if (e->hasOwner)
        if (Behaviour* o = e->owner.get()) --o->routines_;
      // Only the root frame is collected; a child's frame belongs to the Routine object that was
      // awaited and is destroyed with it.
      dead.push_back(e->root);
      continue;
    }
    if (w != r) entries_[w] = std::move(e);
    ++w;
  }
  entries_.resize(w);
  // Destroying a frame runs destructors of locals, which may stop other routines; do it last.
  for (auto h : dead)
    if (h) h.destroy();
}

}  // namespace engine
