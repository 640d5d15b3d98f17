/*
 * Chooses what the help object shows each time it is enabled, and switches the object off once
 * none of its children is active. The first enable is taken as the level's start and later ones as
 * the player's request, told apart by a flag that is set once and not cleared. The page and the
 * viewer are children, and showChild leaves only the named one active.
 */
#include "tutorial/Tutorial.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fx/SoundBase.h"
#include "play/GamePlay.h"
#include "tutorial/LevelTutorial.h"
#include "ui/AnimationManager.h"

namespace {
constexpr const char* kPage = "Page";
constexpr const char* kViewer = "HowToPlay";
}  // namespace

int Tutorial::PageIndex(int level) {
  if (level >= 1 && level < 9) return level - 1;
  // The position in this list gives the page: level 17 is at index 2, so its page is 8 + 2 = 10.
  const int later[] = {11, 15, 17, 26, 41};
  for (int i = 0; i < 5; ++i)
    if (later[i] == level) return 8 + i;
  return -1;
}

void Tutorial::readFields(engine::FieldReader& r) {
  label = r.component<engine::Text>("label");
  picture = r.component<engine::Image>("picture");
  labels = r.get<std::vector<std::string>>("labels", {});
  pictures = r.sprites("pictures");
}

void Tutorial::showChild(const std::string& name) {
  for (auto& child : gameObject()->children()) child->setActive(child->name() == name);
}

void Tutorial::showPage(int index) {
  if (label && index < static_cast<int>(labels.size())) label->setText(labels[index]);
  if (picture && index < static_cast<int>(pictures.size())) picture->setSprite(pictures[index]);
  showChild(kPage);
}

void Tutorial::onEnable() {
  const int page = PageIndex(AnimationManager::CurrentLevel());
  if (!started_) {
    // The level-start path: the screen opens with the help object shown.
    started_ = true;
    if (page >= 0 && PlaysBuiltInLevel()) showPage(page);
    else gameObject()->setActive(false);
    return;
  }
  // Opened by the info button in the middle of a level: a page every level has.
  bool childShown = false;
  for (auto& child : gameObject()->children()) childShown = childShown || child->activeSelf();
  // A child that is already active, such as a tutorial dialog shown just before this object was
  // enabled, is kept instead of being replaced by the page.
  if (childShown) return;
  if (page >= 0) showPage(page);
  else showChild(kViewer);
}

void Tutorial::update() {
  for (auto& child : gameObject()->children())
    if (child->activeSelf()) return;
  gameObject()->setActive(false);
}

void Tutorial::PlayTutorial() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newpopupout);
  if (GamePlay::Instance && GamePlay::GameStatus() == GameState::Tutorial) GamePlay::setGameStatus(GameState::Playing);
  // The stored frame number makes one pointer release count as one close: a second close in the
  // same frame leaves the flag as it is.
  if (AnimationManager::closingFrame != engine().time().frameCount && engine().input().pointerUp()) {
    AnimationManager::closingflag = true;
    AnimationManager::closingFrame = engine().time().frameCount;
  }
  gameObject()->setActive(false);
}
