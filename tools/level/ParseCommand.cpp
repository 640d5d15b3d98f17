// plinkora-level parse: the level model of each file as one JSON line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "LevelJson.h"
#include "LevelTool.h"
#include "ToolCli.h"
#include "engine/core/Random.h"
#include "engine/net/WebClient.h"
#include "level/LevelData.h"
#include "level/LevelRules.h"
#include "level/LevelText.h"

namespace {

// True when some line of the text begins with one of the format's own fields: a file of another
// format (or of none) would otherwise parse as an empty level.
bool HasFieldOf(const std::string& format, std::string_view text) {
  static const std::vector<std::string_view> kText{"MODE ", "SIZE ", "LIMIT ", "BOOSTS ", "COLOR LIMIT ", "STARS "};
  static const std::vector<std::string_view> kKeyValue{"GM=", "LMT=", "MNS", "data="};
  if (format == "xml") return text.find("<property") != text.npos || text.find("<tile") != text.npos;
  const auto& fields = format == "kv" ? kKeyValue : kText;
  for (const auto& line : leveltext::SplitLines(text))
    for (std::string_view f : fields)
      if (line.text.starts_with(f)) return true;
  return false;
}

LevelLoadResult ParseOne(const std::string& file, const std::string& format, BallCreatorLevelReader& reader) {
  engine::WebResponse read = engine::WebClient::readFileNow(file);
  if (!read.ok) return LevelLoadResult::Fail(file + ": cannot read: " + read.error);
  if (!HasFieldOf(format, read.text))
    return LevelLoadResult::Fail(file + ": no field of the " + format + " format (is it a level of another format?)");
  LevelLoadResult result;
  if (format == "kv") {
    LevelData::requestMissions.clear();
    result = LevelData::ProcessGameDataFromString(read.text, file);
  } else if (format == "xml") {
    LevelData::requestMissions.clear();
    result = LevelData::ProcessGameDataFromXML(read.text, file);
  } else {
    result = reader.ProcessGameDataFromString(read.text, file);
  }
  if (!result) return result;
  // A level the game cannot play is no level: name every reason.
  std::string problems;
  for (const LevelProblem& p : UnplayableProblems()) problems += (problems.empty() ? "" : "; ") + p.describe(file);
  return problems.empty() ? result : LevelLoadResult::Fail(problems);
}

}  // namespace

int ParseCommand(const std::vector<std::string>& args) {
  std::string format = "text";
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--seed" || a == "--format") {
      if (i + 1 >= args.size()) return toolcli::Wrong(kLevelTool, a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--format") {
        if (v != "text" && v != "kv" && v != "xml") return toolcli::Wrong(kLevelTool, "unknown format " + v);
        format = v;
      } else {
        char* end = nullptr;
        unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
        if (v.empty() || *end != '\0') return toolcli::Wrong(kLevelTool, "--seed needs a number, not " + v);
        engine::Random::global().setSeed(seed);
      }
    } else if (a.size() > 1 && a[0] == '-') {
      return toolcli::Wrong(kLevelTool, "unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) return toolcli::Wrong(kLevelTool, "parse: no level file given");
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
