#pragma once
// The dialogs a screen's scene file must carry under its "Canvas".
#include <string>
#include <vector>

// One line per dialog the screen needs that the scene file lacks ("file: Canvas/NAME: ..."); a
// child of the Canvas placed from a template is named by the template's root object.
std::vector<std::string> MissingDialogs(const std::string& assets, const std::string& sceneFile);
// The names the screen of that scene file needs, comma separated ("" for none).
std::string NeededDialogsText(const std::string& sceneFile);
