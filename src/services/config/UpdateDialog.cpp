/*
 * Fills in and shows the screen's update prompt and answers its two buttons. Open keeps the
 * continuation that opens the level; Later runs it, while Update goes to the store page and leaves
 * it waiting.
 */
#include "services/config/UpdateDialog.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "fx/SoundBase.h"
#include "play/GameObjects.h"
#include "services/config/ConfigCenter.h"
#include "services/config/UpdateTexts.h"
#include "ui/Dialogs.h"

bool UpdateDialog::Open(engine::Engine& e, bool forced, const UpdateTexts& texts, const std::string& package,
                        std::function<void()> later) {
  engine::GameObject* o = FindAny(e, "Canvas/UpdateDialog");
  UpdateDialog* d = o ? o->getComponent<UpdateDialog>() : nullptr;
  if (!d) return false;
  d->forced_ = forced;
  d->package_ = package;
  d->later_ = std::move(later);
  SetChildText(o, "Image/Title", texts.title);
  SetChildText(o, "Image/Update/Text", texts.update);
  SetChildText(o, "Image/Later/Text", texts.later);
  if (engine::GameObject* b = o->find("Image/Later")) b->setActive(!forced);
  if (engine::GameObject* b = o->find("Image/Update")) {
    // A forced prompt has its later button hidden, so the update button moves from x = 210 to x =
    // 0.
    if (auto* rect = b->getComponent<engine::RectTransform>()) rect->anchoredPosition.x = forced ? 0 : 210;
  }
  o->setActive(true);
  return true;
}

void UpdateDialog::Update() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newtap);
  ConfigCenter::UD(package_);
}

void UpdateDialog::Later() {
  if (forced_) return;
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newpopupout);
  // The continuation is moved out and the member cleared before it runs, so a prompt opened again
  // from inside it keeps its own new continuation.
  std::function<void()> later = std::move(later_);
  later_ = nullptr;
  gameObject()->setActive(false);
  if (later) later();
}
