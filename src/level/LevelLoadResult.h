#pragma once
// Outcome of loading a level: ok, or the reason it failed (naming the level, the line or tile, and
// what was wrong).
#include <string>
#include <utility>

struct LevelLoadResult {
  bool ok = true;
  std::string error;

  // A successful load.
  static LevelLoadResult Ok() { return {}; }
  // A failed load with its reason.
  static LevelLoadResult Fail(std::string reason) { return {false, std::move(reason)}; }
  // True when the load succeeded.
  explicit operator bool() const { return ok; }
};
