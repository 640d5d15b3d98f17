/*
 * Holds one open purchase question as the callback answer_, which is set exactly while a question
 * waits. Open stores it and shows the dialog; the buttons, the timer in update and onDisable all
 * end it through answer, which calls the callback once.
 */
#include "platform/store/StorePrompt.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {
void setText(engine::GameObject* root, std::string_view path, const std::string& s) {
  // A missing object or text is skipped, so a dialog without a price label still works.
  engine::GameObject* o = root ? root->find(path) : nullptr;
  if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(s);
}
}  // namespace

void StorePrompt::readFields(engine::FieldReader& r) {
  r.read("autoAnswer", autoAnswer);
  r.read("answerSeconds", answerSeconds);
}

StorePrompt* StorePrompt::Open(engine::Engine& e, const std::string& title, const std::string& price,
                       std::function<void(PurchaseAnswer)> answer) {
  engine::GameObject* canvas = e.find("Canvas");
  engine::GameObject* o = canvas ? canvas->find("StorePrompt") : nullptr;
  auto* p = o ? o->getComponent<StorePrompt>() : nullptr;
  if (!p) return nullptr;
  // The earlier question is cancelled before its callback is replaced, so its caller still gets an
  // answer. This hides the dialog, which is shown again below.
  if (p->answer_) p->answer(PurchaseAnswer::Cancel);  // one prompt at a time
  p->answer_ = std::move(answer);
  p->waited_ = 0;
  setText(o, "Image/Product", title);
  setText(o, "Image/Price", price);
  o->setActive(true);
  return p;
}

void StorePrompt::update() {
  if (!answer_ || autoAnswer.empty()) return;
  waited_ += engine().time().deltaTime;
  if (waited_ < answerSeconds) return;
  // Any text other than "confirm" and "cancel" counts as a declined payment.
  answer(autoAnswer == "confirm" ? PurchaseAnswer::Confirm
         : autoAnswer == "cancel" ? PurchaseAnswer::Cancel
                                  : PurchaseAnswer::Fail);
}

void StorePrompt::onDisable() {
  if (answer_) answer(PurchaseAnswer::Cancel);
}

void StorePrompt::Confirm() { answer(PurchaseAnswer::Confirm); }
void StorePrompt::Cancel() { answer(PurchaseAnswer::Cancel); }
void StorePrompt::Fail() { answer(PurchaseAnswer::Fail); }

void StorePrompt::answer(PurchaseAnswer a) {
  // Taken out before the object is hidden, because hiding it can lead to onDisable, which would
  // otherwise answer a second time with Cancel. The callback runs last, when the prompt is free
  // for a new question.
  auto fn = std::move(answer_);
  answer_ = nullptr;
  gameObject()->setActive(false);
  if (fn) fn(a);
  else engine::Log::warning("[Store] the purchase prompt was answered with no purchase waiting");
}

}  // namespace platform
