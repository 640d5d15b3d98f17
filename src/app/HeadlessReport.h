#pragma once
// The JSON summary of a run without a window: the level's state, moves, score, stars, targets, the
// board rows down to the lowest occupied one and the board geometry in world units; the screens
// loaded, the dialogs open, the preference store, the analytics events, the frame and a hash of the
// board (the replay check).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessShots.h"
#include "engine/core/Engine.h"

struct HeadlessReportInput {
  int level = 0;
  unsigned long long seed = 0;
  float screenWidth = 1080;
  float screenHeight = 1920;
  // The analytics events of the run, in order ({"service", "name", "params"} each); left empty, the
  // report lists the run's event log.
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
};

// The report of the screens now running in the engine.
std::string BuildHeadlessReport(engine::Engine& engine, const HeadlessReportInput& input);
// The report with the shots added, the final board, state, score and stars moved after them.
std::string WithShots(const std::string& report, const std::vector<ShotOutcome>& shots);
// The names of the loaded scenes, the active one last.
nlohmann::ordered_json LoadedScenes(engine::Engine& engine);
// The dialogs and panels open now, topmost last: the active objects directly under a Canvas root
// whose names start with "Menu" or "YinDao" (the level tutorials) or end with "Dialog", "Panel",
// "Popup", "Tutorial" or "Shop".
nlohmann::ordered_json OpenDialogs(engine::Engine& engine);
// The bonus and store panels shown (shop, purchase prompt, result panel, calendar, wheel), by name.
nlohmann::ordered_json OpenPanels(engine::Engine& engine);
// Every key of the game's preference store with its value.
nlohmann::ordered_json PrefsJson();
