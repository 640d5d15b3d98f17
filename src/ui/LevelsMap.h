#pragma once
// The level map: lays out one button per existing level along a winding path, shows stars and
// locks, keeps the character on the furthest open level, walks it to a level unlocked by a first win
// (with the unlock effect, then the level's pre-level dialog by itself), and points the view at it.
#include <string>
#include <vector>

#include "economy/LevelEvents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}
class MapLevel;
class MapCamera;
class WaypointsMover;

// Where the map reads stars: the per-level keys of the profile.
class PrefsMapProgressManager {
 public:
  // Best stars of the level.
  int LoadLevelStarsCount(int level) const;
  // Stores the level's stars.
  void SaveLevelStarsCount(int level, int starsCount);
  // Forgets the level's stars.
  void ClearLevelProgress(int level);
};

enum class TranslationType { Teleportation = 0, Walk = 1 };

class LevelsMap : public engine::Behaviour {
 public:
  static inline LevelsMap* _instance = nullptr;
  static inline PrefsMapProgressManager _mapProgressManager;
  // The level whose first win the character walks on from; -1 = none.
  static inline int CharacterLevel = -1;

  std::string MapLevelPrefab;     // template of a level button
  std::string CharacterPrefab;    // template of the character
  std::string DotPrefab;          // template of a path dot
  std::string CloudPrefab;        // template of a drifting cloud
  std::string UnlockEffectPrefab; // template of the unlock effect
  engine::GameObject* content = nullptr;
  MapCamera* camera = nullptr;
  TranslationType translationType = TranslationType::Teleportation;
  bool IsClickEnabled = true;
  bool IsConfirmationEnabled = false;
  int Count = 0;                  // levels on the map (0: as many as exist)
  float spacing = 230;            // map units between two levels
  float margin = 300;             // below the first and above the last level
  float swing = 300;              // sideways reach of the path

  std::vector<MapLevel*> levels;  // by number - 1
  WaypointsMover* mover = nullptr;

  // Reads the templates, the content and the layout.
  void readFields(engine::FieldReader& r);
  // Builds the buttons, the path, the clouds and the character.
  void awake() override;
  // Shows the progress, places (or walks) the character and points the view.
  void start() override;
  void onDestroy() override;

  // True when the level cannot be played yet: the level before it has no star. Level 1 never is.
  static bool IsLevelLocked(int number);
  // A level was chosen (button, character or by itself).
  static void OnLevelSelected(int number);
  // Moves the character to the level.
  static void GoToLevel(int number);
  // The highest open level.
  static int getRoleOnLevel();
  // How many levels exist: consecutive level files from 1 in the data directory or built in.
  static int CountLevels();
  // The map position of a level on a path with these settings.
  static engine::Vec2 LevelPosition(int number, float spacing, float margin, float swing);

 private:
  engine::Routine walkTo(int from, int to);
  engine::Routine autoPopup(int number);
  void unlocked(int number);
};
