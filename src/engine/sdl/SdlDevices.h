#pragma once
// Keyboard and game controllers from SDL into the engine's device input: the keys the engine names,
// and every pad SDL's game-controller API knows, opened when it is plugged in (or was at start) and
// closed when it goes. A pad's B button is the back key too, like Escape.
#include <utility>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

class SdlDevices {
 public:
  // Opens the pads already plugged in (when the game-controller subsystem runs).
  SdlDevices();
  ~SdlDevices();
  SdlDevices(const SdlDevices&) = delete;
  SdlDevices& operator=(const SdlDevices&) = delete;

  // Handles a key, controller or focus event; true when it was one of those.
  bool handle(const SDL_Event& e, Input& in);
  // Pads open now.
  int pads() const { return static_cast<int>(pads_.size()); }

 private:
  void open(int deviceIndex);
  void close(int instanceId, Input& in);

  std::vector<std::pair<int, _SDL_GameController*>> pads_;  // SDL instance id, controller
};

}  // namespace engine
