/*
 * Builds an ordered JSON object from the static LevelData model and the reader that filled it.
 * Since the level's values live in static members, the call must follow the load that result
 * belongs to and come before another load replaces them.
 */
#include "LevelJson.h"

#include "level/LevelData.h"

nlohmann::ordered_json LevelModelJson(const std::string& file, const LevelLoadResult& result,
                                      const BallCreatorLevelReader& reader) {
  nlohmann::ordered_json j;
  j["file"] = file;
  j["ok"] = result.ok;
  // A failed parse leaves a model nobody can play: only the reason is printed.
  if (!result.ok) {
    j["error"] = result.error;
    return j;
  }
  j["mode"] = static_cast<int>(LevelData::mode);
  j["maxCols"] = reader.maxCols;
  j["maxRows"] = reader.maxRows;
  j["limitType"] = static_cast<int>(reader.limitType);
  j["limitAmount"] = LevelData::limitAmount;
  j["boosts"] = LevelData::boosts;
  j["colors"] = LevelData::colors;
  j["stars"] = {LevelData::star1, LevelData::star2, LevelData::star3};
  // Starting from an explicit object makes an empty dictionary print as {}; a default-made value
  // would print as null.
  nlohmann::ordered_json dict = nlohmann::ordered_json::object();
  for (const auto& [k, v] : LevelData::colorsDict) dict[std::to_string(k)] = static_cast<int>(v);
  j["colorsDict"] = dict;
  nlohmann::ordered_json missions = nlohmann::ordered_json::array();
  for (const auto& m : LevelData::requestMissions) {
    missions.push_back({{"type", static_cast<int>(m.type)}, {"amount", m.amount}});
  }
  j["requestMissions"] = missions;
  j["map"] = LevelData::map;
  return j;
}
