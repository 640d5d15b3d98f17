/*
 * Puts the marks' pictures on their sprite renderer. Each mark holds default sprite names that
 * readFields can replace from the scene data, and enabling the mark draws its picture. The marks
 * with several frames fill their lists in the constructor, so they have pictures even when the
 * scene gives none.
 */
#include "board/BallMarks.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

namespace {
// Frame names count from 0: "mark_close" with 5 gives mark_close_0 to mark_close_4.
std::vector<std::string> framesOf(const std::string& base, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(base + "_" + std::to_string(i));
  return out;
}
}  // namespace

void BallMark::show(const std::string& sprite) {
  if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->setSprite(sprite);
}

void MarkChange::readFields(engine::FieldReader& r) { change_sprite = r.sprite("change_sprite", change_sprite); }
void MarkChange::onEnable() { show(change_sprite); }

void MarkMinus::readFields(engine::FieldReader& r) { minusSprite = r.sprite("minusSprite", minusSprite); }
void MarkMinus::onEnable() { show(minusSprite); }

void MarkAdd::readFields(engine::FieldReader& r) { addSprite = r.sprite("addSprite", addSprite); }
void MarkAdd::onEnable() { show(addSprite); }

MarkClose::MarkClose() : sprites(framesOf("mark_close", 5)) {}
void MarkClose::readFields(engine::FieldReader& r) {
  // Without the field, the frames from the constructor stay; a list read here may be empty, which
  // onEnable checks before taking its first or last entry.
  if (r.has("sprites")) sprites = r.sprites("sprites");
  r.read("closeFlag", closeFlag);
}
void MarkClose::onEnable() {
  if (!sprites.empty()) show(closeFlag ? sprites.front() : sprites.back());
}
void MarkClose::setCloseFlag(bool v) {
  closeFlag = v;
  // An active mark gets no new enable call, so it is redrawn here; an inactive one picks the flag
  // up when it is next enabled.
  if (isActiveAndEnabled()) onEnable();
}

void MarkChain::readFields(engine::FieldReader& r) { chainSprite = r.sprite("chainSprite", chainSprite); }
void MarkChain::onEnable() { show(chainSprite); }

MarkLockCore::MarkLockCore() : sprites(framesOf("mark_lock", 5)) {}
void MarkLockCore::readFields(engine::FieldReader& r) {
  if (r.has("sprites")) sprites = r.sprites("sprites");
}
void MarkLockCore::onEnable() {
  if (!sprites.empty()) show(sprites.front());
}

void MarkCloud::readFields(engine::FieldReader& r) { cloudSprite = r.sprite("cloudSprite", cloudSprite); }
void MarkCloud::onEnable() { show(cloudSprite); }

MarkGlass::MarkGlass() : GlassSprites(framesOf("mark_glass_break", 4)) {}
void MarkGlass::readFields(engine::FieldReader& r) {
  glassSprite = r.sprite("glassSprite", glassSprite);
  if (r.has("GlassSprites")) GlassSprites = r.sprites("GlassSprites");
}
void MarkGlass::onEnable() { show(glassSprite); }
