#pragma once
// Plays an input script on a running game: every command goes through the runner's pointer and key
// path (or the app's pause, clock and restart), in order, and the first one that fails stops the run
// with its line number.
#include <cstdint>
#include <string>
#include <vector>

#include "app/HeadlessShots.h"
#include "app/InputScript.h"
#include "engine/headless/HeadlessRunner.h"

// What a script plays on: the running game and what the app itself does around it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // The runner of the engine that runs now (a restart replaces it).
  virtual engine::HeadlessRunner& runner() = 0;
  // The app goes to the background (with `background`), is killed and starts again on the same data
  // folder; false with the reason when it cannot start.
  virtual bool restart(bool background, std::string& error) = 0;
  // Writes the report now; false with the reason.
  virtual bool writeReport(const std::string& file, std::string& error) = 0;
  // An app command that changes the run besides input (pause, resume, clock, restart), as written.
  virtual void note(const std::string& /*command*/) {}
  // The seed the bots take.
  virtual uint64_t seed() const = 0;
};

class ScriptRunner {
 public:
  // Frames "until idle" waits at most (a minute of game time).
  static constexpr int kIdleFrameLimit = 60 * 60;

  explicit ScriptRunner(ScriptHost& host) : host_(host) {}
  // Plays the commands in order; false with "line N: reason" at the first that fails.
  bool run(const std::vector<ScriptCommand>& commands, std::string& error);
  // Every shot the script's shoot and bot commands fired, in order.
  const std::vector<ShotOutcome>& shots() const { return shots_; }

 private:
  // Plays one command; false with the reason.
  bool play(const ScriptCommand& c, std::string& error);
  // Runs frames until the screen waits for the player; false with what kept it busy.
  bool untilIdle(std::string& error);

  ScriptHost& host_;
  std::vector<ShotOutcome> shots_;
};
