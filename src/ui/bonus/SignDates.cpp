/*
 * Turns local seconds into month/day/year text and reads such text back. The getters and
 * checkOneDayDiff go through parse, which accepts only real calendar dates, so the comparisons
 * behind it need no range checks of their own. Nothing here keeps state.
 */
#include "ui/bonus/SignDates.h"

#include <array>
#include <charconv>
#include <string_view>

namespace SignDates {

namespace {
struct Ymd {
  int year, month, day;
};

int daysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// The whole text must be one number: from_chars stops at the first character it cannot use, so
// "12a" leaves end short of the text's end and is refused.
std::optional<int> number(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<Ymd> parse(const std::string& date) {
  std::array<std::string_view, 3> f;
  std::string_view rest = date;
  for (size_t i = 0; i < 3; ++i) {
    size_t slash = rest.find('/');
    // The first two fields must be followed by a slash and the third must not, so "1/31" and
    // "1/2/3/4" both fail.
    if ((i < 2) != (slash != std::string_view::npos)) return std::nullopt;
    f[i] = rest.substr(0, slash);
    rest = i < 2 ? rest.substr(slash + 1) : std::string_view();
  }
  auto m = number(f[0]), d = number(f[1]), y = number(f[2]);
  // The month is tested before daysIn, which uses month - 1 as an index into a table of 12.
  if (!m || !d || !y || *y < 1 || *m < 1 || *m > 12 || *d < 1 || *d > daysIn(*y, *m)) return std::nullopt;
  return Ymd{*y, *m, *d};
}
}  // namespace

std::string ShortDate(std::int64_t local) {
  // Days since 1970-01-01 to a civil date (proleptic Gregorian).
  std::int64_t z = (local >= 0 ? local : local - 86399) / 86400 + 719468;
  // Years are counted from March 1, which puts the leap day last. For local 0, z is 719468, era 4,
  // doe 135080, yoe 369, doy 306 and mp 10, which gives day 1, month 1 and, with the one added for
  // January and February, year 1970.
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  std::int64_t y = yoe + era * 400 + (m <= 2);
  return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
}

std::optional<int> getYear(const std::string& date) {
  auto p = parse(date);
  return p ? std::optional<int>(p->year) : std::nullopt;
}
std::optional<int> getMonth(const std::string& date) {
  auto p = parse(date);
  return p ? std::optional<int>(p->month) : std::nullopt;
}
std::optional<int> getDay(const std::string& date) {
  auto p = parse(date);
  return p ? std::optional<int>(p->day) : std::nullopt;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool islastDayInMonth(int year, int month, int day) { return month >= 1 && month <= 12 && day == daysIn(year, month); }

// Three cases: the same month, the next month of the same year, and New Year. 2/28/2024 to
// 3/1/2024 is false because that February has 29 days, and the same date twice is false as well.
bool checkOneDayDiff(const std::string& last, const std::string& today) {
  auto a = parse(last), b = parse(today);
  if (!a || !b) return false;
  if (a->year == b->year && a->month == b->month) return b->day == a->day + 1;
  if (a->year == b->year) return b->month == a->month + 1 && b->day == 1 && islastDayInMonth(a->year, a->month, a->day);
  return b->year == a->year + 1 && a->month == 12 && a->day == 31 && b->month == 1 && b->day == 1;
}

}  // namespace SignDates
