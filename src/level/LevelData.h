#pragma once
// The level model: exactly one level at a time, all class-wide. Nothing resets it except the
// loaders below, and they overwrite only what the text covers (the map is never cleared).
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/BallColor.h"
#include "level/LevelLoadResult.h"
#include "level/Mission.h"
#include "level/ModeGame.h"

class LevelData {
 public:
  static constexpr int kCols = 11;
  static constexpr int kRows = 70;
  static constexpr int kCells = kCols * kRows;
  static constexpr int kBoostSlots = 6;
  static constexpr int kMaxColors = 5;

  // Cell codes, 70 rows of 11, row-major (row r, column c at r * 11 + c); 0 is empty.
  static std::array<int, kCells> map;
  // Which of the six in-game boost slots the level offers.
  static std::array<bool, kBoostSlots> boosts;
  // Level targets of the key=value encoding.
  static std::vector<Mission> requestMissions;
  // The level mode.
  static ModeGame mode;
  // Move limit (moves left during play); use LimitAmount / SetLimitAmount outside the loaders.
  static float limitAmount;
  // Number of the level loaded last.
  static int whichlevel;
  // A rewarded video granted the strong aim line for the next level start.
  static bool RewardAnim;
  // A rewarded video granted the third launcher ball for the next level start.
  static bool RewardSwitch;
  // Set by the key=value encoding's "data=" line; never cleared once set.
  static bool startReadData;
  // The level's colours: keys 0, 1, 2, ... in order of discovery, each plain colour at most once.
  static std::map<int, BallColor> colorsDict;
  // Next free key of colorsDict while the XML encoding is read.
  static int key;
  // The "COLOR LIMIT": how many colours the level uses when its cells name none.
  static int colors;
  // Score thresholds for one, two and three stars.
  static int star1;
  static int star2;
  static int star3;

  // The move limit.
  static float LimitAmount() { return limitAmount; }
  // Stores the move limit, replacing a value below 0 with 0.
  static void SetLimitAmount(float value);

  // Level summary read for the level-play dialog: sets whichlevel, gets the text (two attempts) and
  // reads only its MODE and BOOSTS lines.
  static LevelLoadResult LoadLevel(int level);
  // LoadLevel(level), then the mode; the reason of a failed load goes to *result when given.
  static ModeGame GetTarget(int level, LevelLoadResult* result = nullptr);
  // Clears the boosts and colorsDict, then reads only the "MODE " and "BOOSTS " lines of a primary text.
  static LevelLoadResult ProcesDataFromString(std::string_view text, std::string_view source);

  // Sets whichlevel, empties requestMissions, reads the text (one attempt) in the key=value encoding.
  static LevelLoadResult LoadDataFromLocal(int level);
  // Sets whichlevel, empties requestMissions, reads the text (one attempt) in the XML encoding.
  static LevelLoadResult LoadDataFromXML(int level);
  // Only sets whichlevel (levels are never read from an address).
  static void LoadDataFromURL(int level);
  // Parses the key=value encoding (GM=, LMT=, MNS, data= and comma-separated rows).
  static LevelLoadResult ProcessGameDataFromString(std::string_view text, std::string_view source);
  // Parses the XML encoding ("property" and "tile" elements).
  static LevelLoadResult ProcessGameDataFromXML(std::string_view text, std::string_view source);

  // The first requested mission of the type, or none.
  static std::optional<Mission> GetMission(MissionType type);
  // The Stars amount of a level's key=value text (0 when it has none or cannot be read).
  static int GetScoreTarget(int level);

  // The level text by number from the level source, asking up to `attempts` times; none when no
  // attempt gave a non-empty text. A refused file stops the asking, with its reason in *error.
  static std::optional<std::string> ReadLevelText(int level, int attempts, std::string* error = nullptr);
  // The failure of a level that has no text: its reason, or that there is no such level.
  static LevelLoadResult NoLevelText(int level, const std::string& reason);
};
