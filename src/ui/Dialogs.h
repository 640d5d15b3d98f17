#pragma once
// Opening dialogs by name and paying for what they sell: a dialog the screen lacks is skipped with a
// warning, and a price above the balance opens the coin shop and charges nothing.
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}

// Sets the text of the Text at path under root; nothing when there is none.
void SetChildText(engine::GameObject* root, std::string_view path, const std::string& text);
// Shows or hides "Canvas/<name>"; false (and a warning) when the screen has no such dialog.
bool ShowDialog(engine::Engine& e, std::string_view name, bool on = true);
// What closes the topmost tutorial shown on the screen's "Canvas": a "YinDao..." dialog itself (a
// tap anywhere closes it), or the close button of the help page or viewer shown under "Tutorial";
// null when none is shown.
engine::GameObject* ShownTutorialCloser(engine::Engine& e);
// Spends price coins; with fewer coins owned (or a negative price) nothing is charged, the settings
// panel closes and the coin shop opens, and the answer is false.
bool PayCoins(engine::Engine& e, int price, std::string_view what);
