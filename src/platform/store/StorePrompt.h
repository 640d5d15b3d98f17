#pragma once
// The desktop store's purchase prompt, drawn by the game as a dialog ("Canvas/StorePrompt"): the
// product and its price, and Buy, Cancel and "Fail" (a declined payment) buttons. Headless runs may
// set it to answer by itself after a few game seconds; input scripts tap its buttons.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "platform/store/DesktopStore.h"

namespace engine {
class FieldReader;
}

namespace platform {

class StorePrompt : public engine::Behaviour {
 public:
  std::string autoAnswer;     // "", "confirm", "cancel" or "fail": answered after answerSeconds
  float answerSeconds = 1.0f;  // game seconds before the automatic answer

  // Reads the automatic answer.
  void readFields(engine::FieldReader& r);
  // Counts the automatic answer's game time.
  void update() override;
  // Hidden or gone with a question open (another dialog, a screen change): the purchase is cancelled.
  void onDisable() override;

  // Opens the prompt on this screen for a product ("title" and "price" shown); null when the screen
  // has none (the caller answers for it).
  static StorePrompt* Open(engine::Engine& e, const std::string& title, const std::string& price,
                   std::function<void(PurchaseAnswer)> answer);
  // The buttons.
  void Confirm();
  void Cancel();
  void Fail();

 private:
  void answer(PurchaseAnswer a);

  std::function<void(PurchaseAnswer)> answer_;
  float waited_ = 0;
};

}  // namespace platform
