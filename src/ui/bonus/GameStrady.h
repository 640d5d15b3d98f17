#pragma once
// The free lucky spins: three for the moves wheel and three for the lives wheel over the life of the
// install, at most one a calendar day each. The counts and the day of the last free spin live in the
// store ("free_luck_turntable_count" / "lastday", "..._life" / "lastday_life"); the day is kept as a
// full date (yyyymmdd), so the same day of another year is another day.
#include <cstdint>

class GameStrady {
 public:
  static inline GameStrady* INSTANCE = nullptr;

  // A free moves spin can be offered now.
  static bool IsShowFreeLuckTurnTable();
  // A free moves spin was used today (not saved: the spin saves it with its prize).
  static void OnShowLuckTurnTable();
  // The same for the lives wheel.
  static bool IsShowFreeLuckTurnTable_Life();
  static void OnShowLuckTurnTable_Life();
  // Today as yyyymmdd on the calendar clock.
  static std::int64_t Today();
};
