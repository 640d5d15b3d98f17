/*
 * Sets up one level button in start from the saved progress and passes a press on to InitScript
 * with the level number. Progress is read only in start, so later changes do not appear by
 * themselves.
 */
#include "ui/Level.h"

#include <string>

#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"
#include "ui/LevelsMap.h"

void Level::readFields(engine::FieldReader& r) {
  r.read("number", number);
  lockimage = r.object("lockimage");
  label = r.component<engine::Text>("label");
}

void Level::start() {
  // The map's own lock rule, so this button and the map never disagree.
  bool open = !LevelsMap::IsLevelLocked(number);
  if (open) {
    if (lockimage) lockimage->setActive(false);
    if (label) label->setText(std::to_string(number));
  }
  int stars = GameDataManager::getInstance()->LoadLevelStarsCount(number);
  // Stars are only switched on here; those not won keep the state the scene gave them.
  for (int i = 1; i <= stars; ++i)
    if (engine::GameObject* s = gameObject()->find("Star" + std::to_string(i))) s->setActive(true);
  engine().markDirty();
}

void Level::StartLevel() {
  engine::Log::debug("[Test]" + std::to_string(number));
  if (InitScript::Instance) InitScript::Instance->OnLevelClicked(number);
}
