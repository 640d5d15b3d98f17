#pragma once
// Whether the level a run opened could be built: the board builder's load outcome, read once it has
// run, and the level stored as opened ("OpenLevel") put back when it could not, so that a level that
// does not exist or fails to load is never the one the next start opens.
#include <optional>
#include <string>

class LevelStartCheck {
 public:
  // Remembers the level stored as opened before this run stores its own.
  LevelStartCheck();
  // True once the game screen's board builder has started, so its load has run.
  static bool loadRan();
  // The reason the screen's level could not be loaded; empty when it loaded (or has not run yet).
  static std::string failure();
  // Forgets the level that failed: an asked-for level gives way to the opened level remembered at
  // construction; a failed default start (the stored level itself) leaves none, so level 1 is next.
  void forgetFailedLevel(bool levelWasAsked) const;

 private:
  std::optional<int> before_;
};
