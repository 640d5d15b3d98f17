/*
 * Keeps the lives countdown as plain arithmetic on a LifeRefillState that the caller owns, and
 * turns time stamps into text and back. CreditAbsence settles a full refill itself and hands
 * shorter absences to TimeCount, which counts whole lives and carries the remainder over in
 * restTimer. ParseStamp tries its text formats in turn and yields UTC seconds.
 */
#include "economy/LifeRefill.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/CalendarClock.h"

namespace LifeRefill {

namespace {
void addLives(LifeRefillState& s, int n) { s.lifes = std::min(s.cap, s.lifes + n); }

bool parseInt64(std::string_view t, int64_t& out) {
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March so that the leap day falls last; January and February therefore
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// "12/25/2026 3:04:05 PM" as local seconds since 1970.
std::optional<int64_t> parseUsText(std::string_view text) {
  std::string t(text);
  int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0, used = 0;
  char ampm[3] = {};
  // %n is not counted among the seven results; comparing its position with the length rejects
  // trailing text.
  if (std::sscanf(t.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &mo, &d, &y, &h, &mi, &s, ampm, &used) != 7 ||
      used != static_cast<int>(t.size()))
    return std::nullopt;
  std::string half(ampm);
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1970 || h < 1 || h > 12 || mi > 59 || s > 59 || mi < 0 || s < 0)
    return std::nullopt;
  if (half != "AM" && half != "PM") return std::nullopt;
  // 12 AM becomes hour 0 and 12 PM hour 12, while 3 PM becomes 15.
  h %= 12;
  if (half == "PM") h += 12;
  return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}
}  // namespace

int TimeCount(LifeRefillState& s, float tick) {
  // Starting an idle clock uses up the call: this tick is not counted.
  if (s.restTimer <= 0) {
    s.restTimer = kSecondsPerLife;
    return 0;
  }
  float d = tick - s.restTimer;
  int n = 0;
  // Coming within one second of the end already earns the life. With restTimer 100 and tick 1000,
  // d goes 900, 0, -900, so n is 2 and 900 s remain.
  while (d >= -1) {
    n += 1;
    d -= kSecondsPerLife;
  }
  s.restTimer = std::min(s.restTimer - tick, kMaxRest);
  if (s.restTimer <= 1 && s.lifes < s.cap) {
    int before = s.lifes;
    addLives(s, n);
    s.restTimer = s.lifes < s.cap ? -d : 0;
    return s.lifes - before;
  }
  return 0;
}

bool CreditAbsence(LifeRefillState& s, double elapsed, int* added) {
  elapsed = std::max(0.0, elapsed);
  int before = s.lifes;
  // With 5 of 8 lives, 2700 s or more fills up whatever restTimer says. Lives already above the
  // cap are kept.
  if (s.lifes >= s.cap || elapsed >= double(kSecondsPerLife) * (s.cap - s.lifes)) {
    s.lifes = std::max(s.lifes, s.cap);
    s.restTimer = 0;
    if (added) *added = s.lifes - before;
    return false;
  }
  // An idle clock starts its first life now, so the absence still counts towards it.
  if (s.restTimer <= 0) s.restTimer = kSecondsPerLife;
  TimeCount(s, static_cast<float>(elapsed));
  if (added) *added = s.lifes - before;
  return true;
}

std::string Display(const LifeRefillState& s) {
  if (s.lifes >= s.cap) return "FULL";
  float rest = std::max(0.0f, s.restTimer);
  int m = static_cast<int>(rest / 60);
  int sec = static_cast<int>(rest - 60.0f * m);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m, sec);
  return buf;
}

std::string StampText(int64_t utc) { return std::to_string(utc); }

std::optional<int64_t> ParseStamp(std::string_view text, int64_t localOffset) {
  int64_t v = 0;
  // The whole text must be one number, so an ISO date fails here at its first dash instead of
  // passing as its year.
  if (parseInt64(text, v)) return v;
  if (auto iso = engine::CalendarClock::parseIso(text)) return iso;
  if (auto local = parseUsText(text)) return *local - localOffset;
  return std::nullopt;
}

}  // namespace LifeRefill
