#pragma once
// A throw-away asset folder with scene and template files, a loader on a fresh engine and a few
// small behaviours standing in for the game's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"

namespace scenetest {

// A dialog with handlers, the way the game's dialog behaviour sits on a dialog root.
struct Dialog : engine::Behaviour {
  int plays = 0;
  std::string bought;
  void Play() { ++plays; }
  void Buy(const std::string& pack) { bought = pack; }
};

// A behaviour reading one field of each kind.
struct Spinner : engine::Behaviour {
  float speed = 1;
  int turns = 0;
  std::string icon;
  engine::GameObject* target = nullptr;
  std::vector<engine::GameObject*> marks;
  std::vector<int> steps;
  std::string prefab;
  engine::Button* button = nullptr;
  bool sawTargetAtAwake = false;
  void readFields(engine::FieldReader& r) {
    r.read("speed", speed);
    r.read("turns", turns);
    icon = r.sprite("icon", icon);
    target = r.object("target");
    marks = r.objects("marks");
    r.read("steps", steps);
    prefab = r.templatePath("prefab");
    button = r.component<engine::Button>("button");
  }
  static inline int awakes = 0;  // counts wake-ups across every test
  void awake() override {
    ++awakes;
    sawTargetAtAwake = target != nullptr;
  }
};

struct SceneFixture : ::testing::Test {
  std::filesystem::path assets;
  engine::Engine engine;
  engine::SceneLoader* loader = nullptr;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    assets = std::filesystem::path(PLINKORA_BINARY_DIR) / "scene-test-assets" /
             (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "templates");
    loader = &engine::SceneLoader::install(engine, assets.string());
    loader->types().behaviours.add<Dialog>("Dialog");
    loader->types().behaviours.add<Spinner>("Spinner");
    loader->types().handlers.add("Dialog.Play", &Dialog::Play);
    loader->types().handlers.add("Dialog.Buy", &Dialog::Buy);
    for (const char* sprite : {"star", "ball_blue", "button"}) loader->types().sprites.add(sprite);
  }

  // Writes <assets>/<relative> with the text.
  void write(const std::string& relative, const std::string& text) {
    std::filesystem::path p = assets / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  void scene(const std::string& name, const std::string& text) { write("scenes/" + name + ".json", text); }
  void templ(const std::string& path, const std::string& text) { write("templates/" + path + ".json", text); }
  std::string sceneFile(const std::string& name) const { return (assets / "scenes" / (name + ".json")).string(); }
};

}  // namespace scenetest
