#include <gtest/gtest.h>

#include "economy/LifeRefill.h"

namespace {

struct AbsenceCase {
  int lifes;
  float rest;
  double away;
  int lifesAfter;
  const char* shown;
  bool ticking;
};

TEST(LifeRefill, AbsenceIsCreditedByTheCountdownAndTheCap) {
  const AbsenceCase cases[] = {
      {3, 0, 4500, 8, "FULL", false},     // every missing life's time: all back at once
      {3, 300, 1000, 4, "03:20", true},   // one life at 300 s, then 200 s into the next
      {3, 0, 1000, 4, "13:20", true},     // an idle clock starts with the absence
      {7, 100, 98, 7, "00:02", true},     // two seconds short: no life yet
      {7, 100, 99, 8, "FULL", true},      // within a second of zero: the life arrives
      {5, 600, -3600, 5, "10:00", true},  // a clock moved back credits nothing
      {8, 0, 100000, 8, "FULL", false},
  };
  for (const AbsenceCase& c : cases) {
    LifeRefillState s{c.lifes, 8, c.rest};
    bool ticking = LifeRefill::CreditAbsence(s, c.away);
    EXPECT_EQ(s.lifes, c.lifesAfter) << c.lifes << " lives, " << c.rest << " s left, " << c.away << " s away";
    EXPECT_EQ(LifeRefill::Display(s), c.shown) << c.away;
    EXPECT_EQ(ticking, c.ticking) << c.away;
  }
}

TEST(LifeRefill, CountingFrameByFrameAddsOneLifeEvery900Seconds) {
  LifeRefillState s{6, 8, 0};
  LifeRefill::TimeCount(s, 1);  // idle: starts at 900
  EXPECT_EQ(s.restTimer, 900);
  for (int i = 0; i < 900; ++i) LifeRefill::TimeCount(s, 1);
  EXPECT_EQ(s.lifes, 7);
  for (int i = 0; i < 900; ++i) LifeRefill::TimeCount(s, 1);
  EXPECT_EQ(s.lifes, 8);
  EXPECT_EQ(LifeRefill::Display(s), "FULL");
}

TEST(LifeRefill, StampsReadInEveryStoredForm) {
  EXPECT_EQ(LifeRefill::ParseStamp("1798804800", 0), 1798804800);
  EXPECT_EQ(LifeRefill::ParseStamp("2027-01-01T12:00:00Z", 0), 1798804800);
  // The older local text, written in a zone one hour east of UTC.
  EXPECT_EQ(LifeRefill::ParseStamp("1/1/2027 1:00:00 PM", 3600), 1798804800);
  EXPECT_EQ(LifeRefill::ParseStamp("1/1/2027 12:30:00 AM", 0), 1798763400);
  for (const char* bad : {"", "yesterday", "13/1/2027 1:00:00 PM", "1/1/2027 1:00:00", "12x"})
    EXPECT_FALSE(LifeRefill::ParseStamp(bad, 0)) << bad;
  EXPECT_EQ(LifeRefill::StampText(1798804800), "1798804800");
}

}  // namespace
