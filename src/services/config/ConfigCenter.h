#pragma once
// The game's remote configuration: once per start it pulls a small document from the endpoint in
// the settings, unscrambles it with the settings' offset and stores its fields (a headless run waits
// for the answer half a game second after asking); before a level opens from the map, showUDByType
// may put the update prompt in the way.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class WebClient;
}

class ConfigCenter : public engine::Behaviour {
 public:
  static inline int SHIFT_OFFSET = 0;
  // The endpoint's path and the settings that shape a pull.
  static constexpr const char* kPath = "/cgi-bin/android/useslog";

  ConfigCenter();
  ~ConfigCenter() override;

  // A root object carrying the configuration outlives the screen it came with, so the pull
  // started on the loading screen ends whatever screen follows.
  void awake() override;
  // Starts the pull.
  void start() override;
  // True once the pull has ended (stored or failed).
  bool pulled() const { return pulled_; }

  // The address a pull asks: endpoint + path + "?id=" + package + "&v=" + version code.
  static std::string PullAddress(const std::string& endpoint, const std::string& package, int versionCode);
  // Before a level opens: shows the update prompt when the stored configuration asks for one and
  // the screen has it, else runs cancelAction at once (the level opens).
  static void showUDByType(std::function<void()> cancelAction);
  // Opens the store page of a package (a package of the wrong form opens nothing).
  static void UD(const std::string& pkg);

 private:
  engine::Routine pull();
  std::unique_ptr<engine::WebClient> client_;
  bool pulled_ = false;
};
