#pragma once
// The app-wide settings the level source reads: the build kind and whether levels come only from the
// built-in resources.

class QApp {
 public:
  enum class AppMode : int { Develop = 0, QA = 1, Release = 2 };

  // The build kind.
  AppMode appMode = AppMode::Release;
  // When set, levels are read only from the built-in resources (the data directory is ignored).
  bool loadLevelFromResource = false;

  // The single instance.
  static QApp& Instance();
};
