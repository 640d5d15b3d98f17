/*
 * Builds the level map from templates and moves the character along it. awake lays out clouds,
 * dots, level buttons and the character's path; start then sets each button's state and either
 * places the character or lets it walk to a newly opened level. The walk ends in unlocked, which
 * refreshes the button, plays the effects and, a second later, selects the level through
 * OnLevelSelected. CharacterLevel links one selection to the next start, and lock states come from
 * the saved stars.
 */
#include "ui/LevelsMap.h"

#include <cmath>
#include <filesystem>

#include "economy/GameDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "fx/SoundBase.h"
#include "level/ResourceMgr.h"
#include "ui/MapCamera.h"
#include "ui/MapLevel.h"
#include "ui/WaypointsMover.h"

namespace {
// Levels counted at most (the map grows with the level files).
constexpr int kMaxLevels = 2000;
// Map units between two clouds.
constexpr float kCloudEvery = 900;
// Map units between two path dots.
constexpr float kDotEvery = 60;

void setPos(engine::GameObject* o, engine::Vec2 p) {
  if (!o) return;
  if (auto* rt = o->getComponent<engine::RectTransform>()) rt->anchoredPosition = p;
}
}  // namespace

int PrefsMapProgressManager::LoadLevelStarsCount(int level) const {
  return GameDataManager::getInstance()->LoadLevelStarsCount(level);
}
void PrefsMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
  GameDataManager::getInstance()->SaveLevelStarsCount(level, starsCount);
}
void PrefsMapProgressManager::ClearLevelProgress(int level) { GameDataManager::getInstance()->ClearLevelProgress(level); }

void LevelsMap::readFields(engine::FieldReader& r) {
  MapLevelPrefab = r.templatePath("MapLevelPrefab");
  CharacterPrefab = r.templatePath("CharacterPrefab");
  DotPrefab = r.templatePath("DotPrefab");
  CloudPrefab = r.templatePath("CloudPrefab");
  UnlockEffectPrefab = r.templatePath("UnlockEffectPrefab");
  content = r.object("content");
  camera = r.component<MapCamera>("camera");
  translationType = r.choose("TranslationType", translationType,
                             {{"Teleportation", TranslationType::Teleportation}, {"Walk", TranslationType::Walk}});
  r.read("IsClickEnabled", IsClickEnabled);
  r.read("IsConfirmationEnabled", IsConfirmationEnabled);
  r.read("Count", Count);
  r.read("spacing", spacing);
  r.read("margin", margin);
  r.read("swing", swing);
}

bool LevelsMap::IsLevelLocked(int number) {
  // Level 1 has no predecessor and is never locked; level 5 opens once level 4 has at least one
  // star.
  if (number < 2) return false;
  return _mapProgressManager.LoadLevelStarsCount(number - 1) <= 0;
}

int LevelsMap::CountLevels() {
  namespace fs = std::filesystem;
  std::error_code ec;
  int n = 0;
  // Counting stops at the first number found in neither place, so files 1, 2 and 4 give 2.
  while (n < kMaxLevels && (fs::is_regular_file(ResourceMgr::DataPathLevelPath(n + 1), ec) ||
                            fs::is_regular_file(ResourceMgr::ResourceLevelPath(n + 1), ec)))
    ++n;
  return n;
}

engine::Vec2 LevelsMap::LevelPosition(int number, float spacing, float margin, float swing) {
  // The height grows evenly while the sine sways the path. With spacing 200, margin 300 and swing
  // 100, level 3 has i = 2 and lies at about (100, 700).
  float i = float(number - 1);
  return {swing * std::sin(i * 0.8f), margin + i * spacing};
}

void LevelsMap::awake() {
  _instance = this;
  // Listeners added before this point are dropped, so they have to subscribe after the map wakes.
  MapEvents::LevelReached.clear();
  if (!content) return;
  engine::SceneLoader* loader = engine::SceneLoader::of(engine());
  if (!loader) return;
  engine::TemplateLibrary& t = loader->templates();
  int count = Count > 0 ? Count : CountLevels();
  // The first level sits one margin up and the last (count - 1) spacings above it, which leaves
  // one margin free at the top.
  float height = 2 * margin + float(std::max(0, count - 1)) * spacing;
  if (camera) {
    camera->boundsMin = {-540, 0};
    camera->boundsMax = {540, height};
  }
  // The remainder spreads the clouds between -400 and 400 without randomness, so the layout
  // repeats: the first, at y 450, gets x -233.5.
  if (!CloudPrefab.empty())
    for (float y = kCloudEvery / 2; y < height; y += kCloudEvery)
      setPos(t.instantiate(CloudPrefab, content), {std::fmod(y * 0.37f, 800.0f) - 400, y});
  if (!DotPrefab.empty())
    for (int n = 1; n < count; ++n) {
      engine::Vec2 a = LevelPosition(n, spacing, margin, swing), b = LevelPosition(n + 1, spacing, margin, swing);
      engine::Vec2 d = b - a;
      // Dots lie strictly between two levels: a distance of 240 gives 4 steps and dots at a
      // quarter, half and three quarters. Below 120 there are none.
      int dots = int(std::sqrt(d.x * d.x + d.y * d.y) / kDotEvery);
      for (int k = 1; k < dots; ++k) setPos(t.instantiate(DotPrefab, content), a + d * (float(k) / float(dots)));
    }
  std::vector<engine::Vec2> path;
  for (int n = 1; n <= count; ++n) {
    engine::GameObject* o = MapLevelPrefab.empty() ? nullptr : t.instantiate(MapLevelPrefab, content);
    auto* level = o ? o->getComponent<MapLevel>() : nullptr;
    // Stopping instead of skipping keeps levels and path without gaps, so index n - 1 is level n,
    // as unlocked() and the mover calls rely on.
    if (!level) break;
    o->setName("Level" + std::to_string(n));
    level->Setup(n);
    engine::Vec2 p = LevelPosition(n, spacing, margin, swing);
    setPos(o, p);
    levels.push_back(level);
    // The character stands beside its level, on the side away from the next one, so it covers
    // neither that level's button nor the way on.
    const float side = LevelPosition(n + 1, spacing, margin, swing).x > p.x ? -1.0f : 1.0f;
    path.push_back(p + engine::Vec2{side * 160, 20});
  }
  if (!CharacterPrefab.empty())
    if (engine::GameObject* role = t.instantiate(CharacterPrefab, content)) {
      role->setName("Role");
      mover = role->getComponent<WaypointsMover>();
      if (mover) mover->Path = path;
    }
}

void LevelsMap::onDestroy() {
  // The pointer is cleared only if it is still this map's, so a map that woke later stays
  // registered.
  if (_instance == this) _instance = nullptr;
}

int LevelsMap::getRoleOnLevel() {
  int last = 1;
  if (!_instance) return last;
  // The last unlocked button wins, which is the highest number because levels is filled in
  // ascending order. Without a map the answer is 1.
  for (MapLevel* l : _instance->levels)
    if (!IsLevelLocked(l->Number)) last = l->Number;
  return last;
}

void LevelsMap::start() {
  for (MapLevel* l : levels) {
    int stars = _mapProgressManager.LoadLevelStarsCount(l->Number);
    // The unplayed level after the selected one is left to tempLockCurrent; if the character walks
    // there, unlocked() gives it its real state.
    if (CharacterLevel != -1 && stars == 0 && l->Number == CharacterLevel + 1) l->tempLockCurrent();
    else l->UpdateState(stars, IsLevelLocked(l->Number));
  }
  int last = getRoleOnLevel();
  // After level 4 is won for the first time, CharacterLevel is 4 and last is 5, so the character
  // starts at index 3 and walks. After a loss last is still 4, and it is simply placed there.
  if (CharacterLevel != -1 && CharacterLevel + 1 == last) {
    if (mover) mover->Place(CharacterLevel - 1);
    startRoutine(walkTo(CharacterLevel, last));
  } else if (mover) {
    mover->Place(last - 1);
  }
  if (camera && last >= 1) camera->SetPosition(LevelPosition(last, spacing, margin, swing));
  engine::Prefs::global().setInt("MaxLevel", last);
}

engine::Routine LevelsMap::walkTo(int from, int to) {
  co_await engine::wait(0.1);
  if (IsLevelLocked(to)) {
    engine::Log::info("Can't go to locked level number " + std::to_string(to) + ".");
    co_return;
  }
  if (!mover) {
    unlocked(to);
    co_return;
  }
  // Path indices start at 0, hence the subtraction. The unlocking waits for the mover's callback.
  mover->Move(from - 1, to - 1, [this, to] { unlocked(to); });
}

void LevelsMap::unlocked(int number) {
  // The event goes out before the range check, so listeners also hear of a number that has no
  // button on this map.
  MapEvents::LevelReached.raise({number});
  if (number < 1 || number > int(levels.size())) return;
  MapLevel* l = levels[number - 1];
  l->UpdateState(_mapProgressManager.LoadLevelStarsCount(number), IsLevelLocked(number));
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newunlocklevel);
  if (engine::SceneLoader* loader = engine::SceneLoader::of(engine()); loader && !UnlockEffectPrefab.empty())
    setPos(loader->templates().instantiate(UnlockEffectPrefab, content),
           LevelPosition(number, spacing, margin, swing) + engine::Vec2{0, 40});
  startRoutine(autoPopup(number));
}

engine::Routine LevelsMap::autoPopup(int number) {
  co_await engine::wait(1.0);
  OnLevelSelected(number);
}

void LevelsMap::OnLevelSelected(int number) {
  if (MapEvents::LevelSelected.any() && !IsLevelLocked(number)) {
    // Only a level without stars is remembered; replaying a finished one stores -1, so the next
    // start places the character without a walk.
    CharacterLevel = _mapProgressManager.LoadLevelStarsCount(number) == 0 ? number : -1;
    MapEvents::LevelSelected.raise({number});
  }
  // Without a map or with confirmation off, the move is requested at once; GoToLevel tests the
  // lock itself, because this line is also reached for locked levels.
  if (!_instance || !_instance->IsConfirmationEnabled) GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
  if (!_instance) return;
  if (IsLevelLocked(number)) {
    engine::Log::info("Can't jump to locked level number " + std::to_string(number) + ".");
    return;
  }
  // A walk in progress is not interrupted; the request is then dropped, not queued.
  if (_instance->mover && !_instance->mover->IsRunning()) _instance->mover->Place(number - 1);
}
