/*
 * Compares the dialogs that ScreenDialogs lists for a screen with the direct children of the
 * top-level "Canvas" in its scene file. The file name without folder and extension picks the
 * screen, so scenes/Shop.json asks for the dialogs of "Shop". A scene that cannot be read or
 * parsed counts as having no children, so each needed dialog is then reported as missing.
 */
#include "DialogCheck.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "ui/ScreenDialogs.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
Json readJson(const fs::path& file) {
  std::ifstream in(file);
  // The false turns parse exceptions off: bad JSON gives a discarded value and an unopened file
  // gives null. Neither is an object, so the callers' is_object() tests cover both.
  return in ? Json::parse(in, nullptr, false) : Json();
}

std::string objectName(const std::string& assets, const Json& o) {
  // The placed object's own name wins; the template file is opened only when there is none.
  if (o.contains("name") && o["name"].is_string()) return o["name"];
  if (!o.contains("template") || !o["template"].is_string()) return {};
  Json t = readJson(fs::path(assets) / "templates" / (o["template"].get<std::string>() + ".json"));
  if (!t.is_object() || !t.contains("objects") || !t["objects"].is_array() || t["objects"].empty()) return {};
  const Json& root = t["objects"][0];
  return root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : std::string();
}
}  // namespace

std::string NeededDialogsText(const std::string& sceneFile) {
  std::string out;
  for (const std::string& n : ScreenDialogs(fs::path(sceneFile).stem().string())) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::vector<std::string> MissingDialogs(const std::string& assets, const std::string& sceneFile) {
  const std::vector<std::string>& needed = ScreenDialogs(fs::path(sceneFile).stem().string());
  // A screen that needs no dialogs is done before its scene file is read.
  if (needed.empty()) return {};
  std::set<std::string> present;
  Json scene = readJson(sceneFile);
  if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array())
    for (const Json& o : scene["objects"])
      if (o.is_object() && o.value("name", "") == "Canvas" && o.contains("children") && o["children"].is_array())
        for (const Json& c : o["children"])
          if (c.is_object()) present.insert(objectName(assets, c));
  std::vector<std::string> missing;
  for (const std::string& n : needed)
    if (!present.count(n)) missing.push_back(sceneFile + ": Canvas/" + n + ": the screen's dialog \"" + n + "\" is missing");
  return missing;
}
