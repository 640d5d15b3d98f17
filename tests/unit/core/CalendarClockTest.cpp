/*
 * Checks ISO text against UTC seconds in both directions, then drives an engine's calendar through
 * its virtual and system modes. The virtual clock follows the game time that frames add, plus
 * explicit jumps, so the second test fixes the frame step before it counts seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/CalendarClock.h"
#include "engine/core/Engine.h"

using engine::CalendarClock;

TEST(CalendarClock, ParsesAndFormatsIsoTimes) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> utc;
  } cases[] = {
      {"1970-01-01T00:00:00", 0},
      {"2027-01-01T12:00:00Z", CalendarClock::kDefaultVirtualStart},
      {"2027-02-28T09:00:00", 1803805200},
      {"2028-02-29", 1835395200},
      {"2027-02-28T10:00:00+01:00", 1803805200},
      {"2027-02-29", std::nullopt},
      {"2027-13-01", std::nullopt},
      {"2027-02-28T25:00", std::nullopt},
      {"yesterday", std::nullopt},
      {"2027-02-28T09:00:00 tail", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CalendarClock::parseIso(c.text), c.utc) << c.text;
  EXPECT_EQ(CalendarClock::formatIso(1803805200), "2027-02-28T09:00:00Z");
}

TEST(CalendarClock, VirtualCalendarMovesOnlyWithGameTimeAndMoves) {
  engine::Engine e;
  auto& cal = e.calendar();
  EXPECT_FALSE(cal.isVirtual());
  cal.setVirtual(1000, 3600);
  EXPECT_EQ(cal.utcNow(), 1000);
  EXPECT_EQ(cal.localNow(), 4600);
  e.setStep(0.5f);
  e.runFrames(5);  // 2.5 s of game time
  // The half second is dropped: 1000 + 2.5 reads as 1002.
  EXPECT_EQ(cal.utcNow(), 1002);
  cal.advance(3600);
  EXPECT_EQ(cal.utcNow(), 4602);
  cal.set(50);
  EXPECT_EQ(cal.utcNow(), 50);
  e.runFrames(2);
  EXPECT_EQ(cal.utcNow(), 51);
  cal.setSystem();
  // The real clock can only be held to a lower bound, here 400 days before the default start.
  EXPECT_GT(cal.utcNow(), CalendarClock::kDefaultVirtualStart - 86400 * 400);
}
