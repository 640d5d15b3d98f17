/*
 * Plays one looping clip through a single instance and changes it with the opened level's target.
 * awake claims Instance and starts the clip stored under "bgm"; LevelOpened records the target in
 * the shared levelTargets and has the instance switch clips if the level's index differs from the
 * stored one.
 */
#include "fx/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"

void BackgroundMusic::readFields(engine::FieldReader& r) {
  // Without this field the default clip list stays.
  if (r.has("allmusics")) {
    allmusics.clear();
    for (auto& name : r.get<std::vector<std::string>>("allmusics", {})) allmusics.push_back({name});
  }
  backgrounds = r.sprites("backgrounds");
}

void BackgroundMusic::awake() {
  // A second copy leaves before it touches the preferences or the audio, so the first one's music
  // plays on.
  if (Instance && Instance != this) {
    engine().destroy(gameObject());
    return;
  }
  Instance = this;
  if (!gameObject()->parent()) engine().scenes().dontDestroyOnLoad(gameObject());
  engine::Prefs& prefs = engine::Prefs::global();
  // Tests for the key, not its value, so a stored 0 survives later starts.
  if (!prefs.hasKey("Music")) {
    prefs.setInt("Music", 1);
    prefs.setInt("Sound", 1);
  }
  audioSource = gameObject()->getComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->addComponent<engine::AudioSource>();
  audioSource->loop = true;
  audioSource->music = true;
  audioSource->volume = static_cast<float>(prefs.getInt("Music", 1));
  playIndex(prefs.getInt("bgm", 0));
}

void BackgroundMusic::onDestroy() {
  // A discarded copy must not clear the pointer to the kept one.
  if (Instance == this) Instance = nullptr;
}

void BackgroundMusic::playIndex(int index) {
  if (allmusics.empty() || !audioSource) return;
  int n = static_cast<int>(allmusics.size());
  // Wraps any index into 0..n-1, negatives included: with 3 clips, -1 becomes 2.
  index = ((index % n) + n) % n;
  audioSource->clip = allmusics[index];
  audioSource->play();
  playing = index;
}

int BackgroundMusic::musicIndexFor(Target target) const {
  int index = target == Target::Food ? 1 : target == Target::Boss ? 2 : 0;
  int n = static_cast<int>(allmusics.size());
  // With only two clips, Boss wraps from 2 to 0.
  return n > 0 ? index % n : 0;
}

void BackgroundMusic::reloadBgmByLevel(int level) {
  auto it = levelTargets.find(level);
  int index = musicIndexFor(it == levelTargets.end() ? Target::Top : it->second);
  engine::Prefs& prefs = engine::Prefs::global();
  // An equal index leaves the running clip alone instead of restarting it.
  if (index != prefs.getInt("bgm", 0)) {
    playIndex(index);
    prefs.setInt("bgm", index);
  }
}

void BackgroundMusic::LevelOpened(int level, Target target) {
  // Recorded even when no instance exists yet.
  levelTargets[level] = target;
  if (Instance) Instance->reloadBgmByLevel(level);
}

std::string BackgroundMusic::bgSpriteByLevel(int) const { return backgrounds.empty() ? std::string() : backgrounds.front(); }

void BackgroundMusic::SetVolume(float v) {
  if (audioSource) audioSource->setVolume(v);
}
