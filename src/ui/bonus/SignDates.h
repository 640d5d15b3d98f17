#pragma once
// The short dates of the daily calendar: month/day/year separated by "/" ("1/31/2024"), the form
// the game stores the last sign-in in, and the calendar rules it is read with.
#include <cstdint>
#include <optional>
#include <string>

namespace SignDates {

// The short date of a local wall time (seconds since the epoch, local).
std::string ShortDate(std::int64_t localSeconds);
// The year, month and day of a short date; nothing when the text is not one (missing fields,
// non-numbers, a month or day outside the calendar).
std::optional<int> getYear(const std::string& date);
std::optional<int> getMonth(const std::string& date);
std::optional<int> getDay(const std::string& date);
// Divisible by 4 and not by 100, or by 400.
bool leap(int year);
// True on the last day of its month (February has 29 days in a leap year).
bool islastDayInMonth(int year, int month, int day);
// True when today is the calendar day right after last; false when either cannot be read.
bool checkOneDayDiff(const std::string& last, const std::string& today);

}  // namespace SignDates
