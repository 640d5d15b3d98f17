#include "play/targets/TargetIcon.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "level/LevelData.h"

void TargetIcon::readFields(engine::FieldReader& r) { targets = r.sprites("targets"); }

void TargetIcon::onEnable() { SetIcon(GetTarget()); }

void TargetIcon::update() { SetIcon(GetTarget()); }

int TargetIcon::GetTarget() const {
  // The map's level-play dialog reads the chosen level's summary into the level model, so the
  // model's mode is the chosen target kind there as well as on the game screen.
  return static_cast<int>(TargetOf(LevelData::mode));
}

void TargetIcon::SetIcon(int index) {
  if (index < 0 || index >= static_cast<int>(targets.size())) return;
  // Asked every frame: the name is copied only when it differs.
  const std::string& want = targets[static_cast<size_t>(index)];
  if (auto* img = gameObject()->getComponent<engine::Image>(); img && img->sprite != want) img->setSprite(want);
  if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>(); sr && sr->sprite != want) sr->setSprite(want);
}
