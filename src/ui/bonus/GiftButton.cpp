/*
 * Places a gift box beside the map path and shows it as locked, ready or opened. start picks the
 * state from the preferences and the level lock, look applies it, and update moves a ready box to
 * opened once its mark appears. OnClick only opens the wheel, with this box's level as the cost.
 */
#include "ui/bonus/GiftButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fx/EffectRandom.h"
#include "fx/SoundBase.h"
#include "play/GameObjects.h"
#include "ui/LevelsMap.h"
#include "ui/bonus/DailyBonusController.h"

void GiftButton::readFields(engine::FieldReader& r) {
  r.read("unlockedlevel", unlockedlevel);
  giftyes = r.sprite("giftyes");
  giftno = r.sprite("giftno");
  gifted = r.sprite("gifted");
}

bool GiftButton::opened() const {
  return engine::Prefs::global().getInt("gift" + std::to_string(unlockedlevel), 0) > 0;
}

void GiftButton::start() {
  if (LevelsMap* map = LevelsMap::_instance) {
    engine::Vec2 a = LevelsMap::LevelPosition(unlockedlevel, map->spacing, map->margin, map->swing);
    engine::Vec2 b = LevelsMap::LevelPosition(unlockedlevel + 1, map->spacing, map->margin, map->swing);
    engine::Vec2 mid = (a + b) * 0.5f;
    // The box goes 260 units towards the other side of the map: a midpoint at x 100 puts it at
    // -160, one at -100 puts it at 160.
    if (auto* rt = gameObject()->getComponent<engine::RectTransform>()) rt->anchoredPosition = {mid.x > 0 ? mid.x - 260 : mid.x + 260, mid.y};
  }
  // The mark is tested first, since an opened box normally has its next level unlocked too.
  if (opened()) look(gifted, false);
  else if (!LevelsMap::IsLevelLocked(unlockedlevel + 1)) look(giftyes, true);
  else look(giftno, false);
}

void GiftButton::update() {
  // Only a ready box reads the store each frame; the other two states are settled for this
  // showing.
  if (bouncing_ && opened()) look(gifted, false);
}

void GiftButton::look(const std::string& sprite, bool bouncing) {
  if (auto* img = gameObject()->getComponent<engine::Image>()) img->setSprite(sprite);
  engine::Engine& e = engine();
  // Ends the earlier bounce before the scale is set, so it cannot overwrite the resting size.
  e.tweens().kill(gameObject());
  gameObject()->setLocalScale({bouncing ? 1.0f : 0.8f, bouncing ? 1.0f : 0.8f, 1});
  bouncing_ = bouncing;
  // A looping bounce, started after a delay of its own (a decorative draw, not the game's).
  if (bouncing)
    e.tweens().scale(gameObject(), {1.12f, 1.12f, 1}, 0.5f).setLoops(-1, engine::LoopType::PingPong).setDelay(EffectRandom(*gameObject()).value());
}

void GiftButton::OnClick() {
  if (!bouncing_ || opened() || LevelsMap::IsLevelLocked(unlockedlevel + 1)) return;
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newcoin);
  SetActiveAt(engine(), "Canvas/MenuSettings", false);
  // Price 0 and no free spin used: the level alone tells the wheel which box to mark.
  DailyBonusController::Show(engine(), LuckType::COIN, {0, false, unlockedlevel});
}
