#include "play/PreTutorial.h"

#include "engine/core/Engine.h"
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

void PreTutorial::onEnable() {
  if (!image)
    if (auto* first = gameObject()->child(0)) image = first->getComponent<engine::Image>();
  int mode = static_cast<int>(LevelData::mode);
  if (image && mode >= 0 && mode < static_cast<int>(pictures.size())) image->setSprite(pictures[mode]);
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
  co_await engine::wait(showSeconds);
  engine().tweens().scale(o, {0.2f, 0.2f, 1}, 0.2f).setEase(engine::Ease::InBack);
  co_await engine::wait(0.2);
  o->setLocalScale({1, 1, 1});
  disappearBanner();
}

void PreTutorial::disappearBanner() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newpopupout);
  GamePlay::setGameStatus(GameState::Playing);
  gameObject()->setActive(false);
  PlayServices::Instance().openLevelTutorial(LevelData::whichlevel);
}
