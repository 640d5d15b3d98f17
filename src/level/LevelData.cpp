/*
 * Holds the class-wide level model and the loads by level number. Those that read a text record
 * the number, ask ReadLevelText for the text, turn a missing text into a NoLevelText failure and
 * pass the rest to one of the parsers. Parsers write straight into the shared model, so a failure
 * part way through keeps what earlier lines set.
 */
#include "level/LevelData.h"

#include <vector>

#include "engine/core/Log.h"
#include "level/LevelText.h"
#include "level/PrimaryLine.h"
#include "level/ResourceMgr.h"

std::array<int, LevelData::kCells> LevelData::map{};
std::array<bool, LevelData::kBoostSlots> LevelData::boosts{};
std::vector<Mission> LevelData::requestMissions;
ModeGame LevelData::mode = ModeGame::Vertical;
float LevelData::limitAmount = 40.0f;
int LevelData::whichlevel = 0;
bool LevelData::RewardAnim = false;
bool LevelData::RewardSwitch = false;
bool LevelData::startReadData = false;
std::map<int, BallColor> LevelData::colorsDict;
int LevelData::key = 0;
int LevelData::colors = 0;
int LevelData::star1 = 0;
int LevelData::star2 = 0;
int LevelData::star3 = 0;

void LevelData::SetLimitAmount(float value) {
  limitAmount = value;
  if (limitAmount < 0) limitAmount = 0;
}

std::optional<std::string> LevelData::ReadLevelText(int level, int attempts, std::string* error) {
  // Only a missing or empty text without a reason is asked for again. A refusal ends the loop at
  // once, and without one *error stays untouched, which NoLevelText then words as a level that
  // does not exist.
  for (int i = 0; i < attempts; ++i) {
    std::string refused;
    auto text = ResourceMgr::LoadLevel(level, &refused);
    if (text && !text->empty()) return text;
    if (!refused.empty()) {
      if (error) *error = refused;
      break;
    }
  }
  return std::nullopt;
}

LevelLoadResult LevelData::NoLevelText(int level, const std::string& reason) {
  if (!reason.empty()) return LevelLoadResult::Fail(leveltext::LevelName(level) + ": " + reason);
  return LevelLoadResult::Fail(leveltext::LevelName(level) + ": there is no such level (no levels/" +
                               std::to_string(level) + ".txt in the data folder or the built-in levels)");
}

namespace {

// Reports a failed numbered load on the console and hands it back.
LevelLoadResult Logged(LevelLoadResult result) {
  // The parsers only return their failure, so a caller that runs one directly gets no console line
  // from here.
  if (!result) engine::Log::error(result.error);
  return result;
}

}  // namespace

LevelLoadResult LevelData::LoadLevel(int level) {
  whichlevel = level;
  std::string refused;
  auto text = ReadLevelText(level, 2, &refused);
  if (!text) return Logged(NoLevelText(level, refused));
  return Logged(ProcesDataFromString(*text, leveltext::LevelName(level)));
}

ModeGame LevelData::GetTarget(int level, LevelLoadResult* result) {
  LevelLoadResult r = LoadLevel(level);
  if (result != nullptr) *result = r;
  // The mode comes back even when the load failed, and is then whatever the model holds, so only
  // result tells the two cases apart.
  return mode;
}

LevelLoadResult LevelData::ProcesDataFromString(std::string_view text, std::string_view source) {
  boosts.fill(false);
  colorsDict.clear();
  std::vector<int> values;
  for (const auto& line : leveltext::SplitLines(text)) {
    PrimaryLineKind kind = ClassifyPrimaryLine(line.text);
    // Other kinds of line are skipped unread, so a mistake in the cell rows does not fail this
    // summary.
    if (kind != PrimaryLineKind::Mode && kind != PrimaryLineKind::Boosts) continue;
    LevelLoadResult r = ReadPrimaryHeader(line.text, kind, leveltext::Where(source, "line", line.number), values);
    if (!r) return r;
    if (kind == PrimaryLineKind::Mode) {
      mode = static_cast<ModeGame>(values[0]);
    } else {
      ApplyBoosts(values);
    }
  }
  return LevelLoadResult::Ok();
}

LevelLoadResult LevelData::LoadDataFromLocal(int level) {
  whichlevel = level;
  // The parser appends its missions. Without this, those of the level before would stay in front
  // and GetMission would return them first.
  requestMissions.clear();
  std::string refused;
  auto text = ReadLevelText(level, 1, &refused);
  if (!text) return Logged(NoLevelText(level, refused));
  return Logged(ProcessGameDataFromString(*text, leveltext::LevelName(level)));
}

LevelLoadResult LevelData::LoadDataFromXML(int level) {
  whichlevel = level;
  requestMissions.clear();
  std::string refused;
  auto text = ReadLevelText(level, 1, &refused);
  if (!text) return Logged(NoLevelText(level, refused));
  return Logged(ProcessGameDataFromXML(*text, leveltext::LevelName(level)));
}

void LevelData::LoadDataFromURL(int level) { whichlevel = level; }

std::optional<Mission> LevelData::GetMission(MissionType type) {
  // Missions are searched in the order they were added, and the caller gets a copy.
  for (const auto& m : requestMissions) {
    if (m.type == type) return m;
  }
  return std::nullopt;
}

int LevelData::GetScoreTarget(int level) {
  whichlevel = level;
  // This is a full load that replaces the current level model, not a peek. Missions are emptied
  // before the text is read, so a level without a text gives 0 and not the former level's target.
  LoadDataFromLocal(level);
  auto stars = GetMission(MissionType::Stars);
  return stars ? stars->amount : 0;
}
