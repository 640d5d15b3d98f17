#pragma once
// The player asked to quit (the home screen's quit dialog); the app's frame loop ends on it.
struct AppExit {
  static inline bool requested = false;
};
