/*
 * Recognises the header lines of the primary level text and turns their values into integers. One
 * table, kKinds, drives both steps: ClassifyPrimaryLine matches its prefixes, and
 * ReadPrimaryHeader takes the resulting kind to find the keyword, value count and splitting rule.
 * The values of a boosts line then go to ApplyBoosts, which writes them into the shared LevelData.
 */
#include "level/PrimaryLine.h"

#include "level/LevelData.h"
#include "level/LevelText.h"

namespace {

struct KindInfo {
  PrimaryLineKind kind;
  std::string_view prefix;   // what the line begins with
  std::string_view keyword;  // what is removed
  int count;                 // values needed
  bool slashList;            // split at "/"
};

// Only the start of the line is tested, so "COLOR LIMIT 5" does not match the "LIMIT " entry
// although it contains that word.
constexpr KindInfo kKinds[] = {
    {PrimaryLineKind::Mode, "MODE ", "MODE", 1, false},
    {PrimaryLineKind::Size, "SIZE ", "SIZE", 2, true},
    {PrimaryLineKind::Limit, "LIMIT ", "LIMIT", 2, true},
    {PrimaryLineKind::Boosts, "BOOSTS ", "BOOSTS", LevelData::kBoostSlots, true},
    {PrimaryLineKind::ColorLimit, "COLOR LIMIT ", "COLOR LIMIT", 1, false},
    {PrimaryLineKind::Stars, "STARS ", "STARS", 3, true},
};

}  // namespace

PrimaryLineKind ClassifyPrimaryLine(std::string_view line) {
  for (const auto& k : kKinds) {
    if (line.starts_with(k.prefix)) return k.kind;
  }
  return PrimaryLineKind::Data;
}

LevelLoadResult ReadPrimaryHeader(std::string_view line, PrimaryLineKind kind, std::string_view where,
                                  std::vector<int>& values) {
  values.clear();
  const KindInfo* info = nullptr;
  for (const auto& k : kKinds) {
    if (k.kind == kind) info = &k;
  }
  if (info == nullptr) return LevelLoadResult::Fail(std::string(where) + ": not a header line");
  // The pieces read below are views, so rest must stay alive until the last one is parsed.
  std::string rest = leveltext::RemoveAll(line, info->keyword);
  std::string_view body = leveltext::Trim(rest);
  std::vector<std::string_view> parts;
  if (info->slashList) {
    parts = leveltext::Split(body, '/');
  } else {
    parts.push_back(body);
  }
  // "SIZE 9/11" leaves the pieces "9" and "11" and passes, while "LIMIT 5" has one piece where two
  // are needed and fails.
  if (static_cast<int>(parts.size()) < info->count) {
    return LevelLoadResult::Fail(std::string(where) + ": " + std::string(info->keyword) + " needs " +
                                 std::to_string(info->count) + " values, found " + std::to_string(parts.size()));
  }
  for (int i = 0; i < info->count; ++i) {
    auto v = leveltext::ParseInt(parts[i]);
    if (!v) {
      return LevelLoadResult::Fail(std::string(where) + ": " + std::string(info->keyword) + " value " +
                                   leveltext::Quote(parts[i]) + " is not an integer");
    }
    values.push_back(*v);
  }
  return LevelLoadResult::Ok();
}

void ApplyBoosts(const std::vector<int>& values) {
  // Slots beyond the given values keep their previous state.
  for (int j = 0; j < LevelData::kBoostSlots && j < static_cast<int>(values.size()); ++j) {
    LevelData::boosts[j] = values[j] > 0;
  }
}
