/*
 * Turns a level's kind, lock state and stars into the pictures of its map button, and passes
 * clicks on to the map. Setup has to run before UpdateState or tempLockCurrent, because face()
 * picks the sprite by the leveltype that Setup stores.
 */
#include "ui/MapLevel.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "level/LevelData.h"
#include "ui/LevelsMap.h"

void MapLevel::readFields(engine::FieldReader& r) {
  Lock = r.component<engine::Image>("Lock");
  normallockedsprite = r.sprite("normallockedsprite");
  normalopenedsprite = r.sprite("normalopenedsprite");
  bosslockedsprite = r.sprite("bosslockedsprite");
  bossopenedsprite = r.sprite("bossopenedsprite");
  foodopenedsprite = r.sprite("foodopenedsprite");
  starReached = r.sprite("starReached", starReached);
  starDefault = r.sprite("starDefault", starDefault);
}

void MapLevel::Setup(int number) {
  Number = number;
  ModeGame mode = LevelData::GetTarget(number);
  // Every target other than Food and Boss counts as plain.
  leveltype = mode == ModeGame::Food ? 1 : mode == ModeGame::Boss ? 2 : 0;
}

std::string MapLevel::face(bool locked) const {
  if (leveltype == 2) return locked ? bosslockedsprite : bossopenedsprite;
  // A locked food level has no picture of its own and falls through to the normal locked face.
  if (leveltype == 1 && !locked) return foodopenedsprite;
  return locked ? normallockedsprite : normalopenedsprite;
}

void MapLevel::UpdateStars(int starsCount) {
  // With starsCount 2, Star1 and Star2 get starReached and Star3 gets starDefault; a missing star
  // object or image is skipped.
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* s = gameObject()->find("Stars/Star" + std::to_string(i + 1)))
      if (auto* img = s->getComponent<engine::Image>()) img->setSprite(i < starsCount ? starReached : starDefault);
}

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  StarsCount = starsCount;
  UpdateStars(starsCount);
  IsLocked = isLocked;
  if (Lock) Lock->setSprite(face(isLocked));
  if (engine::GameObject* label = gameObject()->find("Number")) label->setActive(!isLocked);
  if (engine::GameObject* stars = gameObject()->find("Stars")) stars->setActive(!isLocked);
  engine().markDirty();
}

// Leaves IsLocked and StarsCount as they are, so only the look changes until the next UpdateState.
void MapLevel::tempLockCurrent() {
  if (Lock) Lock->setSprite(face(true));
  if (engine::GameObject* label = gameObject()->find("Number")) label->setActive(false);
  if (engine::GameObject* stars = gameObject()->find("Stars")) stars->setActive(false);
}

void MapLevel::OnClick() {
  // Without a map instance the click still goes through.
  if (LevelsMap::_instance && !LevelsMap::_instance->IsClickEnabled) return;
  LevelsMap::OnLevelSelected(Number);
}
