#pragma once
// A fresh engine with the interface system, a headless runner on a phone-sized screen and the
// scene loader on a throw-away assets folder that shares the built sprites; the presentation kit
// is registered as the game registers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "fx/FxTypesRegistry.h"

namespace fxtest {

struct FxFixture : ::testing::Test {
  std::filesystem::path assets;
  engine::Engine engine;
  engine::HeadlessRunner runner{engine, {1080, 1920}};
  engine::SceneLoader* loader = nullptr;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    assets = std::filesystem::path(PLINKORA_BINARY_DIR) / "fx-test-assets" /
             (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "templates");
    std::filesystem::create_directory_symlink(std::filesystem::path(PLINKORA_BINARY_DIR) / "assets" / "sprites",
                                              assets / "sprites");
    engine.setStep(1.0f / 60);
    engine.addSystem<engine::UiSystem>(engine);
    loader = &engine::SceneLoader::install(engine, assets.string());
    registerFxTypes(loader->types().behaviours, loader->types().handlers);
  }

  // Writes scenes/<name>.json and loads it as the only scene; fails the test on any load error.
  void load(const std::string& name, const std::string& json) {
    std::ofstream(assets / "scenes" / (name + ".json")) << json;
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow(name, engine::LoadMode::Single, &error)) << error;
  }
  // The problems the scene checker lists for a scene text.
  std::string check(const std::string& json) {
    std::string file = (assets / "scenes" / "checked.json").string();
    std::ofstream(file) << json;
    engine::LoadReport report;
    loader->checkFile(file, report);
    std::string all;
    for (const auto& e : report.errors()) all += e.toString() + "\n";
    return all;
  }
  engine::GameObject* find(const std::string& path) { return engine.find(path); }
  // A root object of the active scene by name, hidden ones included.
  engine::GameObject* rootNamed(const std::string& name) {
    for (auto& root : engine.scenes().activeScene()->roots())
      if (root->name() == name) return root.get();
    return nullptr;
  }
  template <class T>
  T* get(const std::string& path) {
    engine::GameObject* o = engine.find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
};

}  // namespace fxtest
