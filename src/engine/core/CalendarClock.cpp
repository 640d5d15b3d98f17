/*
 * Answers "now" either from the system clock or from a virtual calendar, and converts between ISO
 * text and epoch seconds. The virtual time is a base instant plus the unscaled game time passed
 * since that base was set, so nothing has to tick it. The parser consumes its text from the front,
 * piece by piece, and gives up at the first mismatch.
 */
#include "engine/core/CalendarClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February count as months 10 and 11 of the year
  // before and the leap day comes last. For 2027-01-01, era is 5, yoe 26, doy 306 and doe 9802,
  // which gives day 20819.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Takes exactly the given count of digits, so "2027-2-28" is refused. The view moves on only on
// success, but out may already have changed.
bool readNumber(std::string_view& s, int digits, int& out) {
  if (s.size() < static_cast<size_t>(digits)) return false;
  out = 0;
  for (int i = 0; i < digits; ++i) {
    char c = s[static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  s.remove_prefix(static_cast<size_t>(digits));
  return true;
}

bool expect(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

}  // namespace

std::int64_t CalendarClock::utcNow() const {
  if (virtual_) {
    double elapsed = time_ ? time_->unscaledTime - baseGameTime_ : 0.0;
    // Whole seconds only: 0.9 s of game time does not move the calendar yet.
    return base_ + static_cast<std::int64_t>(std::floor(elapsed));
  }
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t CalendarClock::localOffset() const {
  if (virtual_) return offset_;
  // The offset is the one in force now, daylight saving included, not that of some other date.
  std::time_t now = static_cast<std::time_t>(utcNow());
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::int64_t>(local.tm_gmtoff);
}

void CalendarClock::setVirtual(std::int64_t utc, std::int64_t offset) {
  // The flag must be on first, because set() ignores a clock that is not virtual.
  virtual_ = true;
  offset_ = offset;
  set(utc);
}

void CalendarClock::setSystem() { virtual_ = false; }

void CalendarClock::advance(std::int64_t seconds) {
  if (virtual_) base_ += seconds;
}

void CalendarClock::set(std::int64_t utc) {
  if (!virtual_) return;
  base_ = utc;
  // Game time already played is left out by making this moment the new zero; otherwise it would be
  // added to the new instant.
  baseGameTime_ = time_ ? time_->unscaledTime : 0.0;
}

std::optional<std::int64_t> CalendarClock::parseIso(std::string_view s) {
  int y, mo, d, h = 0, mi = 0, se = 0;
  if (!readNumber(s, 4, y) || !expect(s, '-') || !readNumber(s, 2, mo) || !expect(s, '-') || !readNumber(s, 2, d))
    return std::nullopt;
  if (!s.empty() && (s.front() == 'T' || s.front() == ' ')) {
    s.remove_prefix(1);
    if (!readNumber(s, 2, h) || !expect(s, ':') || !readNumber(s, 2, mi)) return std::nullopt;
    // Seconds may be left out, but a colon after the minutes must be followed by two digits.
    if (!s.empty() && s.front() == ':' && (s.remove_prefix(1), !readNumber(s, 2, se))) return std::nullopt;
  }
  // Second 60 is let through for leap seconds and counts as the first second of the next minute.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60) return std::nullopt;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The table gives February 29 days, so other years need the extra test.
  if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return std::nullopt;
  std::int64_t zone = 0;
  if (!s.empty()) {
    if (s == "Z") {
      s.remove_prefix(1);
    } else if (s.front() == '+' || s.front() == '-') {
      int sign = s.front() == '+' ? 1 : -1;
      s.remove_prefix(1);
      int zh, zm;
      if (!readNumber(s, 2, zh) || !expect(s, ':') || !readNumber(s, 2, zm) || zh > 23 || zm > 59) return std::nullopt;
      // The suffix says how far the text is ahead of UTC, so it is subtracted below: 09:00 with
      // "+02:00" is 07:00 UTC.
      zone = sign * (zh * 3600 + zm * 60);
    }
    if (!s.empty()) return std::nullopt;
  }
  return daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + se -
         zone;
}

std::string CalendarClock::formatIso(std::int64_t utc) {
  std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace engine
