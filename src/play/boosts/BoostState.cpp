/*
 * Drives the look of one boost slot: locked or open, and how many are owned. A slot with a kind
 * opens itself in start and refreshes its own count in update. A slot without one changes only
 * when other code calls SetLock and SetCount.
 */
#include "play/boosts/BoostState.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/boosts/BoostSpending.h"
#include "play/boosts/BoostType.h"
#include "play/targets/Counter.h"

void BoostState::readFields(engine::FieldReader& r) {
  opened = r.sprite("opened", opened);
  newlock = r.sprite("newlock", newlock);
  newadd = r.sprite("newadd", newadd);
  locked = r.sprite("locked", locked);
  BoostObj = r.object("BoostObj");
  NumObj = r.object("NumObj");
  PlusObj = r.object("PlusObj");
  r.read("kind", kind);
  r.read("mapdaoju", mapdaoju);
}

void BoostState::start() {
  if (!kind.empty()) SetLock(false);
}

void BoostState::update() {
  if (kind.empty()) return;
  // The count lives in the preference store: it is read again only when a stored value changed.
  const engine::Prefs& prefs = engine::Prefs::global();
  // Both the store and its change number must match. countsFrom_ starts as null, so the first
  // update always reads the count.
  if (&prefs == countsFrom_ && prefs.changes() == countsAt_) return;
  countsFrom_ = &prefs;
  countsAt_ = prefs.changes();
  // A kind that matches no boost name leaves the badge as it is.
  if (std::optional<BoostType> type = BoostFromName(kind)) SetCount(BoostCount(*type));
}

void BoostState::SetLock(bool flag) {
  lockflag = flag;
  if (BoostObj) {
    if (auto* image = BoostObj->getComponent<engine::Image>()) image->setSprite(opened);
    if (auto* button = BoostObj->getComponent<engine::Button>()) button->interactable = !flag;
  }
  if (NumObj) NumObj->setActive(!flag);
  if (PlusObj) {
    if (auto* image = PlusObj->getComponent<engine::Image>()) image->setSprite(flag ? newlock : newadd);
    PlusObj->setActive(true);
  }
}

void BoostState::SetCount(int count) {
  if (!NumObj) return;
  const std::string shown = Counter::BoostCountText(count, mapdaoju);
  // The text is written only when it differs from what is shown.
  if (auto* text = NumObj->getComponentInChildren<engine::Text>(true); text && text->text != shown) text->setText(shown);
}

// j counts from 0: at level 9 only slot 0 is open, at level 12 slots 0 to 2 are.
bool BoostState::SlotLocked(int level, int j) {
  if (level >= 14) return false;
  if (level >= 12) return j >= 3;
  if (level >= 10) return j >= 2;
  if (level >= 8) return j >= 1;
  return true;
}
