/*
 * Plays parsed script commands one after another on the host's running game. Each command first
 * brings the engine to its frame stamp, if it has one, then feeds the runner's input, moves the
 * clock, fires shots or asks the host for a restart or a report. A failure travels back as a
 * reason, and the loop adds the line number and source text and stops there. Fired shots gather in
 * one list that outlives restarts, because it belongs to this object and not to the engine.
 */
#include "app/ScriptRunner.h"

#include <cstdio>

#include "app/ScreenIdle.h"
#include "app/ScriptTarget.h"
#include "board/BallCreator.h"
#include "engine/core/CalendarClock.h"
#include "play/GamePlay.h"

bool ScriptRunner::run(const std::vector<ScriptCommand>& commands, std::string& error) {
  for (const ScriptCommand& c : commands) {
    std::string reason;
    if (!play(c, reason)) {
      error = "line " + std::to_string(c.line) + ": " + c.source + ": " + reason;
      return false;
    }
  }
  return true;
}

bool ScriptRunner::untilIdle(std::string& error) {
  std::string busy;
  bool idle = RunUntilScreenIdle(host_.runner(), kIdleFrameLimit, busy);
  if (!idle) error = "the screen was still busy with " + busy + " after " + std::to_string(kIdleFrameLimit) + " frames";
  return idle;
}

bool ScriptRunner::play(const ScriptCommand& c, std::string& error) {
  // Fetched again for each command, since a restart replaces the runner and its engine; neither
  // reference may be kept past the command.
  engine::HeadlessRunner& r = host_.runner();
  engine::Engine& e = r.engine();
  // With the engine at frame 100, a stamp of 120 runs 20 frames, a stamp of 100 runs none, and a
  // stamp of 99 fails because frames cannot be taken back.
  if (c.atFrame) {
    if (e.time().frameCount > *c.atFrame) {
      error = "frame " + std::to_string(*c.atFrame) + " has passed (the run is at frame " +
              std::to_string(e.time().frameCount) + ")";
      return false;
    }
    while (e.time().frameCount < *c.atFrame)
      if (!r.runFrame()) return error = "the run stopped", false;
  }
  // A stamped event belongs to the frame of its stamp; an unstamped one gets a frame of its own.
  auto ownFrame = [&] {
    // Events stamped with the same frame run no frame here, so they all go in before that frame is
    // run.
    if (!c.atFrame) r.runFrames(1);
    return true;
  };
  switch (c.op) {
    // Reaching the stamp above was the whole job.
    case ScriptOp::RunTo: return true;
    case ScriptOp::WaitFrames: return r.runFrames(int(c.whole)), true;
    case ScriptOp::WaitSeconds: return r.runSeconds(c.number), true;
    case ScriptOp::UntilIdle: return untilIdle(error);
    case ScriptOp::TapPath: {
      auto p = TapPointOf(e, c.text, error);
      if (!p) return false;
      return r.tap(*p), true;
    }
    case ScriptOp::TapAt: return r.tap(c.point), true;
    case ScriptOp::Press: return r.press(c.point), ownFrame();
    case ScriptOp::Drag: return r.move(c.point), ownFrame();
    case ScriptOp::Release: return r.release(c.point), ownFrame();
    case ScriptOp::Back: return r.back(), ownFrame();
    case ScriptOp::Shoot:
    case ScriptOp::Bot: {
      if (!GamePlay::Instance) return error = "no level is in play", false;
      // Let the board settle first, so the check below judges the level after the previous shot
      // has played out.
      WaitForBoard(r);
      if (LevelOver() || !BoardIdle())
        return error = std::string("the level does not wait for a shot (") + std::string(GameStateName(GamePlay::GameStatus())) + ")",
               false;
      ShotPlan plan;
      if (c.op == ScriptOp::Shoot) {
        plan.angles.push_back(float(c.number));
      } else {
        plan.bot = true;
        plan.botName = c.text;
        plan.botSeed = host_.seed();
      }
      bool refused = false;
      for (ShotOutcome& s : RunShotPlan(r, plan)) {
        // Read before the move below. Refused shots are kept in the list too.
        refused = s.refused;
        shots_.push_back(std::move(s));
      }
      // A shot the game would not fire fails the script: the lines after it expect the move spent.
      if (c.op == ScriptOp::Shoot && refused) {
        char limit[32];
        // The limit is measured from straight up: a minimum of 10 would print as 80.
        std::snprintf(limit, sizeof limit, "%g", 90.0 - BallCreator::paopaozuixiaojiaodu);
        return error = std::string("the game refused the shot; shoot takes an angle from straight up strictly "
                                   "between -") + limit + " and " + limit + " degrees",
               false;
      }
      return true;
    }
    case ScriptOp::ClockBy:
      e.calendar().advance(c.whole);
      // Only the plus sign needs adding: 60 gives "+60s", while -60 brings its own minus.
      return host_.note("clock " + std::string(c.whole >= 0 ? "+" : "") + std::to_string(c.whole) + "s"), true;
    case ScriptOp::ClockSet:
      e.calendar().set(c.whole);
      return host_.note("clock " + engine::CalendarClock::formatIso(c.whole)), true;
    case ScriptOp::Pause: return host_.note("pause"), e.setPaused(true), true;
    case ScriptOp::Resume: return host_.note("resume"), e.setPaused(false), true;
    case ScriptOp::Restart:
    case ScriptOp::Kill:
      host_.note(c.op == ScriptOp::Restart ? "restart" : "kill");
      return host_.restart(c.op == ScriptOp::Restart, error);
    case ScriptOp::Report: return host_.writeReport(c.text, error);
    case ScriptOp::Idle: {
      char gap[40];
      std::snprintf(gap, sizeof gap, "idle %.9gs", c.number);
      host_.note(gap);
      return r.runFrameAfterIdle(c.number), true;
    }
    case ScriptOp::Seed:
    case ScriptOp::Screen: return true;  // taken before the first screen opened
  }
  return true;
}
