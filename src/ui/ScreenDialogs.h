#pragma once
// The dialogs each screen's buttons and play flow open by name: a scene file of that screen carries
// every one of them under its "Canvas" (the scene checker holds the files to it).
#include <string>
#include <vector>

// The dialog names the screen needs (empty for a screen that opens none).
const std::vector<std::string>& ScreenDialogs(const std::string& screen);
