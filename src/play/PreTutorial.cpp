/*
 * Plays the intro banner each time its object is enabled and then hands the level over to play.
 * onEnable picks the picture by level mode, plays the sounds and starts a routine that grows the
 * banner, waits, shrinks it and calls disappearBanner. That last step is what sets the state to
 * Playing.
 */
#include "play/PreTutorial.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/PlayServices.h"

void PreTutorial::readFields(engine::FieldReader& r) {
  pictures = r.sprites("pictures");
  r.read("showSeconds", showSeconds);
}

void PreTutorial::showAtNativeSize(engine::Image& picture) {
  engine::SceneLoader* loader = engine::SceneLoader::of(engine());
  // Without a loader or a readable PNG the rectangle keeps the size it had.
  if (!loader) return;
  auto size = engine::SpriteCatalog::readPngSize(std::filesystem::path(loader->assetsDir()) / "sprites" /
                                                  (picture.sprite + ".png"));
  if (!size) return;
  // A throwaway catalog holding just this sprite, since setNativeSize takes its sizes from a
  // catalog.
  engine::SpriteCatalog one;
  one.add(picture.sprite, size->first, size->second);
  picture.setNativeSize(one);
}

void PreTutorial::onEnable() {
  if (!image)
    if (auto* first = gameObject()->child(0)) image = first->getComponent<engine::Image>();
  int mode = static_cast<int>(LevelData::mode);
  // The mode indexes the list directly, so a mode without a picture leaves the image as it is.
  if (image && mode >= 0 && mode < static_cast<int>(pictures.size())) {
    image->setSprite(pictures[mode]);
    showAtNativeSize(*image);
  }
  if (SoundBase* s = SoundBase::Instance) {
    s->Play(s->newpopupin);
    s->Play(s->newreadygo);
  }
  startRoutine(bannerAnimation());
}

engine::Routine PreTutorial::bannerAnimation() {
  engine::GameObject* o = gameObject();
  o->setLocalScale({0.2f, 0.2f, 1});
  engine().tweens().scale(o, {1, 1, 1}, 0.35f).setEase(engine::Ease::OutBack);
  // The 0.35 s growth runs inside this wait; with the default 1.6 s the banner goes after 1.8 s in
  // all.
  co_await engine::wait(showSeconds);
  engine().tweens().scale(o, {0.2f, 0.2f, 1}, 0.2f).setEase(engine::Ease::InBack);
  // Must match the shrink time above, or the banner would vanish early or linger small.
  co_await engine::wait(0.2);
  o->setLocalScale({1, 1, 1});
  disappearBanner();
}

void PreTutorial::disappearBanner() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newpopupout);
  GamePlay::setGameStatus(GameState::Playing);
  gameObject()->setActive(false);
  // Comes last so that a state set by the tutorial is not overwritten by Playing.
  PlayServices::Instance().openLevelTutorial(LevelData::whichlevel);
}
