// plinkora-level: the designers' level tool.
//   plinkora-level parse [--seed N] [--format text|kv|xml] FILE...
// parses the files in order into the one level model (a later file sees what an earlier one left)
// and prints one JSON line per file; exit status 0 when every file parsed, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "LevelJson.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/WebClient.h"
#include "level/BallCreatorLevelReader.h"
#include "level/LevelData.h"

namespace {

constexpr const char* kUsage =
    "usage: plinkora-level parse [--seed N] [--format text|kv|xml] FILE...\n";

int Usage(const std::string& problem) {
  std::cerr << "plinkora-level: " << problem << "\n" << kUsage;
  return 2;
}

LevelLoadResult ParseOne(const std::string& file, const std::string& format, BallCreatorLevelReader& reader) {
  engine::WebResponse read = engine::WebClient::readFileNow(file);
  if (!read.ok) return LevelLoadResult::Fail(file + ": cannot read: " + read.error);
  if (format == "kv") {
    LevelData::requestMissions.clear();
    return LevelData::ProcessGameDataFromString(read.text, file);
  }
  if (format == "xml") {
    LevelData::requestMissions.clear();
    return LevelData::ProcessGameDataFromXML(read.text, file);
  }
  return reader.ProcessGameDataFromString(read.text, file);
}

int Parse(const std::vector<std::string>& args) {
  std::string format = "text";
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--seed" || a == "--format") {
      if (i + 1 >= args.size()) return Usage(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--format") {
        if (v != "text" && v != "kv" && v != "xml") return Usage("unknown format " + v);
        format = v;
      } else {
        char* end = nullptr;
        unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
        if (v.empty() || *end != '\0') return Usage("--seed needs a number");
        engine::Random::global().setSeed(seed);
      }
    } else if (a.starts_with("--") && a.size() > 2) {
      return Usage("unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) return Usage("no level file given");
  bool allOk = true;
  for (const auto& file : files) {
    // Each level gets a fresh board builder, as each game screen does; the level model carries over.
    BallCreatorLevelReader reader;
    LevelLoadResult result = ParseOne(file, format, reader);
    allOk = allOk && result.ok;
    std::cout << LevelModelJson(file, result, reader).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
  }
  std::cout.flush();
  return allOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::setConsole(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage;
    return args.empty() ? 2 : 0;
  }
  if (args[0] != "parse") return Usage("unknown command " + args[0]);
  return Parse({args.begin() + 1, args.end()});
}
