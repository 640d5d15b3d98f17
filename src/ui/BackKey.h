#pragma once
// What the back key does to the dialogs of a screen: the topmost dialog shown under the screen's
// "Canvas" takes it and does what its own way back does (its close, "no", "later" or cancel button,
// as a tap would press it); a dialog whose way back is not shown (a forced update, a result still
// counting in) takes the key and does nothing. While an ad covers the screen the key is the ad's.
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}

// True while an ad overlay covers the screen.
bool AdCoversScreen(engine::Engine& e);
// The topmost dialog the screen shows under its "Canvas", or null when none is shown.
engine::GameObject* TopmostDialog(engine::Engine& e);
// The back key for the topmost dialog the screen shows: true when a dialog took it (its way back
// pressed, if shown and enabled), false when no dialog is shown.
bool BackToTopmostDialog(engine::Engine& e);
// The button path (under the dialog) the back key presses on a dialog, or empty for a name that is
// no dialog; alternatives are separated by '|' (the first one shown counts).
std::string_view BackButtonOf(std::string_view dialog);
