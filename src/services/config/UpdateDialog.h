#pragma once
// The update prompt as a dialog of the screen ("Canvas/UpdateDialog"): a title, an update button
// that opens the store page (the level does not open) and, unless the update is forced, a later
// button that closes the prompt and opens the level.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Engine;
}
struct UpdateTexts;

class UpdateDialog : public engine::Behaviour {
 public:
  // Shows the screen's prompt; false when the screen has none (the caller opens the level).
  static bool Open(engine::Engine& e, bool forced, const UpdateTexts& texts, const std::string& package,
                   std::function<void()> later);

  // The update button: the store page; a forced prompt stays up.
  void Update();
  // The later button (and the back key, through the map's page): the prompt closes and the level opens.
  void Later();

 private:
  bool forced_ = false;
  std::string package_;
  std::function<void()> later_;
};
