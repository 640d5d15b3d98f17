#pragma once
// A returning player's data folder and input scripts played on it through the app, as a user runs
// it: the shop, the calendar and the wheels driven by taps, with the clock moved by the script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/prefs/Prefs.h"

namespace bonustest {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class BonusRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("plinkora-bonus-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Fresh player data: launched before, 25 coins, 5 lives, signed in on the calendar on the day a
  // headless run starts (no calendar greets the map), and the values given ("" leaves a text unset).
  void player(const std::map<std::string, int>& values, std::map<std::string, std::string> texts = {}) {
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    engine::Prefs p(dir_ / "data" / engine::Prefs::kFileName);
    p.setInt("Lauched", 1);
    p.setInt("Gems", 25);
    p.setInt("Lifes", 5);
    for (const auto& [k, v] : values) p.setInt(k, v);
    texts.emplace("SignAward", "1/1/2027");
    for (const auto& [k, v] : texts)
      if (!v.empty()) p.setString(k, v);
    ASSERT_TRUE(p.save());
  }
  // Plays the script from the given start (e.g. "--scene map"); the exit status.
  int play(const std::string& script, const std::string& args = "--scene map") {
    std::ofstream(dir_ / "script.txt") << script;
    Outcome r = RunCommand("cd " + dir_.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY " PLINKORA_BINARY_DIR
                           "/src/app/plinkora --headless " + args + " --data-dir data --input script.txt --report end.json");
    out_ = r.out;
    return r.status;
  }
  Json report(const std::string& name) const {
    std::ifstream in(dir_ / name);
    return in ? Json::parse(in, nullptr, false) : Json();
  }
  static int pref(const Json& r, const char* key) { return r["prefs"].value(key, -1); }
  static bool shows(const Json& r, const char* panel) {
    for (const auto& p : r["panels"])
      if (p == panel) return true;
    return false;
  }

  fs::path dir_;
  std::string out_;
};

}  // namespace bonustest
