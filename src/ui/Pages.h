#pragma once
// The per-screen page behaviours: the home screen counts the launch and asks before quitting on
// the back key, the map goes back to the home screen, the game screen closes what is open or asks
// before leaving the level. On every screen the back key first goes to the topmost dialog shown
// (ui/BackKey), and does nothing while an ad covers the screen.
#include <cstdint>

#include "engine/core/Behaviour.h"

class HomePage : public engine::Behaviour {
 public:
  static inline bool outoflifeflag = false;

  // Counts the launch once per process and records the first launch time.
  void awake() override;
  // The back key opens "HomeBackDialog" (or leaves the dialog on top).
  void update() override;
  // Milliseconds since 1970 of the calendar's UTC now.
  static int64_t CurrentTimeMillis();
};

class MapPage : public engine::Behaviour {
 public:
  static constexpr int MAX_LEVELS = 78;
  static constexpr float EACH_MAP_SIZE = 12.2f;
  static constexpr int ORGIN_MAP_CNT = 8;
  static constexpr float COMINGSOON_OFFSET = 9.5f;

  // The back key goes to the home screen, or leaves the dialog on top; it does nothing while the
  // daily calendar, the lucky wheel or the rate offer is on top.
  void update() override;
};

class GamePage : public engine::Behaviour {
 public:
  // The back key closes the topmost tutorial as a tap on it would, else leaves the dialog on top
  // (the pause menu resumes), else asks whether to leave the level; a press during the board's start
  // slide speeds it up.
  void update() override;
};
