#pragma once
// The lives refill clock's arithmetic: one life every 900 s up to the cap, several at once after a
// long absence, and the countdown text. The behaviours that run the clock (the countdown label and
// the retry's crediting) share these, so the rule lives in one place.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LifeRefillState {
  int lifes = 0;          // lives owned
  int cap = 8;            // most lives
  float restTimer = 0;    // seconds to the next life; 0 = idle or full
};

namespace LifeRefill {
// Seconds per life.
inline constexpr float kSecondsPerLife = 900.0f;
// Longest countdown ever kept.
inline constexpr float kMaxRest = 7200.0f;

// Runs the countdown by `tick` seconds; returns the lives that arrived (already added, never above
// the cap). An idle countdown starts at 900 s first.
int TimeCount(LifeRefillState& s, float tick);
// Credits `elapsed` seconds of absence (negative counts as 0): enough for every missing life
// refills all and idles the clock (returns false); otherwise counts it down and returns true.
bool CreditAbsence(LifeRefillState& s, double elapsed, int* added = nullptr);
// "mm:ss" of the countdown, or "FULL" when no life is missing.
std::string Display(const LifeRefillState& s);

// The stored form of a time stamp: UTC seconds since 1970 as decimal text.
std::string StampText(int64_t utc);
// A stored stamp read back: the decimal form, an ISO date-time, or the older
// "M/d/yyyy h:mm:ss AM" local text (`localOffset` seconds east of UTC); nullopt when unreadable.
std::optional<int64_t> ParseStamp(std::string_view text, int64_t localOffset);
}  // namespace LifeRefill
