#pragma once
// The looping background music, kept across screens; the music follows the kind of level played.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "level/ModeGame.h"

namespace engine {
class AudioSource;
class FieldReader;
}

class BackgroundMusic : public engine::Behaviour {
 public:
  static constexpr const char* kSingletonName = "BackgroundMusic";
  static inline BackgroundMusic* Instance = nullptr;
  // The target kind of each level as the player profile knows it (levels not listed: Top).
  static inline std::map<int, Target> levelTargets;

  std::vector<engine::AudioClip> allmusics{{"bgm_0"}, {"bgm_1"}, {"bgm_2"}};
  std::vector<std::string> backgrounds;         // background pictures of the game screen
  engine::AudioSource* audioSource = nullptr;
  int playing = -1;                             // index of the clip now playing

  // Reads the music list and backgrounds.
  void readFields(engine::FieldReader& r);
  // Keeps one instance; first creation stores "Music" and "Sound" = 1; plays "bgm" in a loop.
  void awake() override;
  void onDestroy() override;

  // Music index for a level's target: 1 Food, 2 Boss, else 0 (modulo the clip count).
  int musicIndexFor(Target target) const;
  // Switches to the level's music when it differs from "bgm", and stores it.
  void reloadBgmByLevel(int level);
  // The background picture for a level (the first one, whatever the level).
  std::string bgSpriteByLevel(int level) const;
  // A level was opened with this target: it is remembered for the level and the level's music plays
  // (when the music player exists).
  static void LevelOpened(int level, Target target);
  // Music volume (0 or 1).
  void SetVolume(float v);

 private:
  void playIndex(int index);
};
