/*
 * Turns SDL's keyboard, controller and window events into pushes on the engine's device input, and
 * keeps the controllers open meanwhile. The constructor opens the pads it finds, and handle()
 * opens and closes more as their events arrive; both go through open(), which tells pads apart by
 * instance id. Key and button codes without an engine name are dropped, and stick readings are
 * rescaled before they are pushed. The pad list owns the SDL handles, so a pad is closed when it
 * is removed or by the destructor.
 */
#include "engine/sdl/SdlDevices.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Stick values inside this part of the range read as centred (worn sticks rest off zero).
constexpr float kStickDeadZone = 0.2f;

// The keypad's Enter counts as Return and Android's back key as Escape. Other keys give nullopt,
// and handle() then pushes nothing.
std::optional<Key> keyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
  }
}

std::optional<PadButton> buttonOf(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

float stick(Sint16 raw) {
  float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
  if (v > -kStickDeadZone && v < kStickDeadZone) return 0;
  // The live range starts at zero past the dead zone.
  return (v - (v > 0 ? kStickDeadZone : -kStickDeadZone)) / (1 - kStickDeadZone);
}
}  // namespace

SdlDevices::SdlDevices() {
  // Without the subsystem no pad is opened here, but handle() still passes keys on.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::debug(std::string("no game controllers: ") + SDL_GetError());
    return;
  }
  // Pads plugged in before the start also arrive as "added" events; open() skips doubles.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) open(i);
}

SdlDevices::~SdlDevices() {
  for (auto& p : pads_) SDL_GameControllerClose(p.second);
}

void SdlDevices::open(int deviceIndex) {
  // A device index shifts as pads come and go, while the instance id stays with a pad as long as
  // it is connected.
  int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (std::any_of(pads_.begin(), pads_.end(), [&](const auto& p) { return p.first == id; })) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::warning(std::string("a game controller was plugged in but cannot be opened: ") + SDL_GetError());
    return;
  }
  pads_.emplace_back(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)), pad);
  const char* name = SDL_GameControllerName(pad);
  Log::info(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void SdlDevices::close(int instanceId, Input& in) {
  // The removal event carries an instance id, where the added event carries a device index. An id
  // that is not in the list has nothing to close or release.
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const auto& p) { return p.first == instanceId; });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  Log::info("game controller disconnected");
  // A pad pulled out with a button down must not leave it held.
  for (int b = 0; b < int(PadButton::Count); ++b) in.devices().pushPadButton(PadButton(b), false);
  for (int a = 0; a < int(PadAxis::Count); ++a) in.devices().pushPadAxis(PadAxis(a), 0);
}

bool SdlDevices::handle(const SDL_Event& e, Input& in) {
  DeviceInput& d = in.devices();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is swallowed yet counts as handled, so a held key is pushed down once.
      if (e.key.repeat) return true;
      if (auto k = keyOf(e.key.keysym.sym)) d.pushKey(*k, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which, in); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (auto b = buttonOf(e.cbutton.button)) {
        d.pushPadButton(*b, down);
        // Only the press steps back; acting on the release too would step twice.
        if (*b == PadButton::B && down) in.pushBack();
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) d.pushPadAxis(PadAxis::LeftX, stick(e.caxis.value));
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) d.pushPadAxis(PadAxis::LeftY, stick(e.caxis.value));
      break;
    case SDL_WINDOWEVENT:
      // Keys let go in another window never come up here.
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      // Acts on the loss of focus but returns false, so the caller sees the event as not handled.
      d.pushReleaseAll();
      return false;
    default: return false;
  }
  // Only controller events get this far, and the count is read after open() or close() has changed
  // the list.
  d.setPadsConnected(pads());
  return true;
}

}  // namespace engine
