// The plinkora program's command line, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

TEST(AppCommand, HeadlessDemoPlaysALevelAndSummarisesIt) {
  Outcome r = plinkora("--headless --demo --seed 3");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Plinkora demo: the bot played level 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("shots fired"), std::string::npos);
}

TEST(AppCommand, WithoutADisplayTheWindowRunSaysHowToRunHeadless) {
  Outcome r = plinkora("--level 2");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

TEST(AppCommand, EveryScreenOpensByName) {
  for (const char* scene : {"loading", "menu", "map", "trans"}) {
    Outcome r = plinkora(std::string("--headless --scene ") + scene + " --frames 3");
    EXPECT_EQ(r.status, 0) << scene << ": " << r.out;
    EXPECT_NE(r.out.find("scene '" + std::string(scene) + "'"), std::string::npos) << r.out;
  }
  Outcome missing = plinkora("--headless --scene nowhere --frames 3");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("nowhere"), std::string::npos) << missing.out;
}

TEST(AppCommand, BadCommandLinesGetOneClearLine) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--headless --level zero", "--level needs a level number"},
      {"--headless --frames -3", "--frames needs a positive whole number"},
      {"--headless --screen big", "--screen needs WIDTHxHEIGHT"},
      {"--headless --level", "--level needs a value"},
  };
  for (const Case& c : cases) {
    Outcome r = plinkora(c.args);
    EXPECT_EQ(r.status, 2) << c.args << ": " << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
  }
  Outcome help = plinkora("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--level N"), std::string::npos);
}
