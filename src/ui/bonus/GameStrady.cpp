/*
 * Rations the free lucky spins with a count and a last-used day per wheel, both kept in the
 * preferences. Callers ask whether a spin is offered, and the wheel records its use when it
 * starts.
 */
#include "ui/bonus/GameStrady.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "ui/bonus/SignDates.h"

namespace {
constexpr int kFreeSpinsBelow = 4;  // the count starts at 1: three free spins

bool offered(const char* countKey, const char* dayKey) {
  engine::Prefs& p = engine::Prefs::global();
  return p.getInt(countKey, 1) < kFreeSpinsBelow && p.getInt(dayKey, 0) != GameStrady::Today();
}

// Raises the count by one and stamps today, which closes the offer until the date changes.
void used(const char* countKey, const char* dayKey) {
  engine::Prefs& p = engine::Prefs::global();
  p.setInt(countKey, p.getInt(countKey, 1) + 1);
  p.setInt(dayKey, int(GameStrady::Today()));
}
}  // namespace

std::int64_t GameStrady::Today() {
  std::string d = SignDates::ShortDate(engine::Engine::current().calendar().localNow());
  // Packs the date into one number by decimal places: 5 March 2024 gives 20240000 + 300 + 5 =
  // 20240305.
  return std::int64_t(*SignDates::getYear(d)) * 10000 + *SignDates::getMonth(d) * 100 + *SignDates::getDay(d);
}

bool GameStrady::IsShowFreeLuckTurnTable() { return offered("free_luck_turntable_count", "lastday"); }
void GameStrady::OnShowLuckTurnTable() { used("free_luck_turntable_count", "lastday"); }
bool GameStrady::IsShowFreeLuckTurnTable_Life() { return offered("free_luck_turntable_count_life", "lastday_life"); }
void GameStrady::OnShowLuckTurnTable_Life() { used("free_luck_turntable_count_life", "lastday_life"); }
