// The remote configuration against a real local HTTPS server with a certificate the test makes: the
// pull stores what a good document says and nothing of a broken one, wrong types count as absent, a
// forced prompt needs a well-formed package and an older installed version, a gone server leaves the
// stored values; and the prompt as the map shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <memory>
#include <thread>

#include "LocalHttpsServer.h"
#include "ProgramRun.h"
#include <nlohmann/json.hpp>
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "level/Settings.h"
#include "play/GameObjects.h"
#include "services/config/ConfigCenter.h"
#include "services/config/ConfigDocument.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOffset = 7;

// The body as the server sends it: every byte moved back by the offset.
std::string scrambled(const std::string& json) {
  std::string out = json;
  for (char& c : out) c = static_cast<char>((static_cast<unsigned char>(c) - kOffset) & 0xff);
  return out;
}

void set(const std::string& assignment) {
  std::string error;
  ASSERT_TRUE(Settings::current().applyOverride(assignment, error)) << error;
}

class ConfigPull : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(PLINKORA_BINARY_DIR) / "config-test" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    server_ = std::make_unique<testnet::LocalHttpsServer>((dir_ / "cert.pem").string());
    set("config_endpoint=" + server_->origin());
    set("config_ca_file=" + (dir_ / "cert.pem").string());
    set("config_shift_offset=" + std::to_string(kOffset));
    set("package_id=com.Quorvane.Plinkora");
    set("version_code=4");
    engine::Prefs::global().deleteAll();
  }

  // One pull, as the game's start runs it; true when it ended.
  bool pull() {
    engine::Engine engine;
    engine::HeadlessRunner runner(engine);
    auto* center = engine.createObject("ConfigCenter")->addComponent<ConfigCenter>();
    // The request takes real time; frames run meanwhile, as the game's do.
    for (int i = 0; i < 2000 && !center->pulled(); ++i) {
      runner.runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return center->pulled();
  }
  static UpdatePrompt prompt(int installed) {
    engine::Prefs& p = engine::Prefs::global();
    std::optional<int> named;
    if (p.hasKey("udversion")) named = p.getInt("udversion");
    return PromptFor(p.getInt("udtype"), p.getString("n"), named, installed);
  }

  fs::path dir_;
  std::unique_ptr<testnet::LocalHttpsServer> server_;
};

TEST_F(ConfigPull, StoresWhatTheDocumentSaysAndNothingOfABrokenOne) {
  engine::Prefs& p = engine::Prefs::global();
  server_->setBody(scrambled(R"({"n": "com.Quorvane.Plinkora2", "udtype": 1, "ad": "admob", "ad_id_i": "i-1",
                                 "cb_id_a": "a-1", "cb_id_s": "s-1"})"));
  ASSERT_TRUE(pull());
  EXPECT_EQ(server_->lastRequestLine(), "GET /cgi-bin/android/useslog?id=com.Quorvane.Plinkora&v=4 HTTP/1.1");
  EXPECT_EQ(p.getString("n"), "com.Quorvane.Plinkora2");
  EXPECT_EQ(p.getInt("udtype"), 1);
  EXPECT_EQ(p.getString("ad"), "admob");
  EXPECT_EQ(p.getString("cb_id_s"), "s-1");
  EXPECT_EQ(prompt(4), UpdatePrompt::Optional);

  // Not scrambled, a body does not read as JSON: nothing changes.
  server_->setBody(R"({"udtype": 0})");
  ASSERT_TRUE(pull());
  EXPECT_EQ(p.getInt("udtype"), 1);

  // Wrong types count as absent: udtype reads 0, the package goes, "ad" stays as it was.
  server_->setBody(scrambled(R"({"n": 5, "udtype": "3", "ad": 7, "cb_id_a": ["x"]})"));
  ASSERT_TRUE(pull());
  EXPECT_EQ(p.getInt("udtype"), 0);
  EXPECT_FALSE(p.hasKey("n"));
  EXPECT_EQ(p.getString("ad"), "admob");
  EXPECT_EQ(p.getString("cb_id_a"), "a-1");
  EXPECT_EQ(prompt(4), UpdatePrompt::None);

  // A negative udtype is not stored; "ad" other than the two networks is not either.
  server_->setBody(scrambled(R"({"udtype": 2, "n": "com.Quorvane.Plinkora2"})"));
  ASSERT_TRUE(pull());
  server_->setBody(scrambled(R"({"udtype": -1, "ad": "other", "n": "com.Quorvane.Plinkora2"})"));
  ASSERT_TRUE(pull());
  EXPECT_EQ(p.getInt("udtype"), 2);
  EXPECT_EQ(p.getString("ad"), "admob");
}

TEST_F(ConfigPull, AForcedPromptNeedsAGoodPackageAndAnOlderInstalledVersion) {
  const struct {
    const char* body;
    int installed;
    UpdatePrompt expected;
  } cases[] = {
      {R"({"n": "com.Quorvane.Plinkora", "udtype": 3, "v": 5})", 4, UpdatePrompt::Forced},
      {R"({"n": "com.Quorvane.Plinkora", "udtype": 3, "v": 5})", 5, UpdatePrompt::None},   // updated already
      {R"({"n": "com.Quorvane.Plinkora", "udtype": 3})", 4, UpdatePrompt::Optional},        // names no version
      {R"({"n": "com.Quorvane Plinkora;x", "udtype": 3, "v": 5})", 4, UpdatePrompt::None},  // malformed package
      {R"({"n": "Plinkora", "udtype": 3, "v": 5})", 4, UpdatePrompt::None},
      {R"({"n": "com.Quorvane.Plinkora", "udtype": 3, "v": "5"})", 4, UpdatePrompt::Optional},
      {R"({"n": "com.Quorvane.Plinkora"})", 4, UpdatePrompt::None},                         // the prompt lapsed
  };
  for (const auto& c : cases) {
    server_->setBody(scrambled(c.body));
    ASSERT_TRUE(pull());
    EXPECT_EQ(prompt(c.installed), c.expected) << c.body << " installed " << c.installed;
  }
}

TEST_F(ConfigPull, AGoneOrUntrustedServerLeavesTheStoredValues) {
  server_->setBody(scrambled(R"({"n": "com.Quorvane.Plinkora", "udtype": 3, "v": 9})"));
  ASSERT_TRUE(pull());
  // A server whose certificate nobody trusts is no server: nothing changes.
  server_->setBody(scrambled(R"({"udtype": 0})"));
  set("config_ca_file=");
  ASSERT_TRUE(pull());
  EXPECT_EQ(engine::Prefs::global().getInt("udtype"), 3);
  server_->stop();
  ASSERT_TRUE(pull());
  EXPECT_EQ(engine::Prefs::global().getInt("udtype"), 3);
  EXPECT_EQ(prompt(4), UpdatePrompt::Forced);
}

TEST(ConfigEndpoint, PlainHttpOnlyOnThisMachine) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://config.example.com", true},   {"http://127.0.0.1:8765", true}, {"http://localhost/x", true},
      {"http://[::1]:80", true},              {"HTTPS://Config.Example.com", true},
      {"http://config.example.com", false},   {"http://localhost.example.com", false},
      {"http://127.0.0.1.example.com", false}, {"ftp://127.0.0.1", false}, {"https://", false},
      {"https://a b", false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(IsAllowedEndpoint(c.url, why), c.allowed) << c.url << ": " << why;
  }
}

// The map's update prompt: forced, it has no later button and keeps the level closed; optional,
// its later button opens the level.
TEST(UpdatePromptDialog, ForcedKeepsTheLevelClosedAndLaterOpensIt) {
  const fs::path assets = fs::path(PLINKORA_BINARY_DIR) / "config-test" / "prompt-assets";
  fs::remove_all(assets);
  fs::create_directories(assets / "scenes");
  for (const char* shared : {"sprites", "templates"})
    fs::create_directory_symlink(fs::path(PLINKORA_BINARY_DIR) / "assets" / shared, assets / shared);
  // The map's page takes the back key to the dialog on top, as on the map.
  std::ofstream(assets / "scenes" / "prompt.json") << R"({"objects": [
    {"name": "Page", "behaviours": [{"MapPage": {}}]},
    {"name": "Canvas", "components": [{"Canvas": {}}, {"CanvasScaler": {"referenceResolution": [1080, 1920]}}],
     "children": [{"template": "config/UpdateDialog", "active": false}]}]})";
  engine::Engine engine;
  engine::HeadlessRunner runner(engine, {1080, 1920});
  engine.addSystem<engine::UiSystem>(engine);
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, assets.string());
  registerGameTypes(loader.types().behaviours, loader.types().handlers);
  std::string error;
  ASSERT_TRUE(engine.scenes().loadNow("prompt", engine::LoadMode::Single, &error)) << error;
  set("version_code=4");
  set("store_page=https://store.example/details?id=");
  engine::Prefs& p = engine::Prefs::global();

  for (bool forced : {true, false}) {
    p.deleteAll();
    p.setString("n", "com.Quorvane.Plinkora");
    p.setInt("udtype", forced ? 3 : 1);
    p.setInt("udversion", 5);
    int opened = 0;
    ConfigCenter::showUDByType([&] { ++opened; });
    runner.runFrames(2);
    engine::GameObject* dialog = FindAny(engine, "Canvas/UpdateDialog");
    ASSERT_TRUE(dialog && dialog->activeSelf());
    EXPECT_EQ(dialog->find("Image/Later")->activeSelf(), !forced);
    EXPECT_EQ(opened, 0);
    runner.back();
    runner.runFrames(2);
    EXPECT_EQ(dialog->activeSelf(), forced) << "the back key closes only an optional prompt";
    EXPECT_EQ(opened, forced ? 0 : 1);
    dialog->setActive(false);
  }
  // Nothing asked for: the level opens at once.
  p.setInt("udtype", 0);
  int opened = 0;
  ConfigCenter::showUDByType([&] { ++opened; });
  EXPECT_EQ(opened, 1);
}

// Through the app on the map: a forced prompt stands between every level and its dialog; once the
// installed version is the one named, the level's dialog opens.
TEST(UpdatePromptDialog, OnTheMapALevelTapMeetsThePromptOnlyWhereItShould) {
  const fs::path dir = fs::path(PLINKORA_BINARY_DIR) / "config-test" / "map-run";
  for (int installed : {4, 5}) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
      engine::Prefs p(dir / "data" / engine::Prefs::kFileName);
      p.setInt("Lauched", 1);
      p.setString("n", "com.Quorvane.Plinkora");
      p.setInt("udtype", 3);
      p.setInt("udversion", 5);
      ASSERT_TRUE(p.save());
    }
    std::ofstream(dir / "script.txt") << "until idle\ntap Canvas/DailyReawrd/Image/Close\nuntil idle\n"
                                         "tap Canvas/Map/Content/Level1\nuntil idle\n"
                                         "tap Canvas/UpdateDialog/Image/Update\nuntil idle\n";
    Outcome r = plinkora("--headless --scene map --set version_code=" + std::to_string(installed) +
                         " --data-dir " + (dir / "data").string() + " --input " + (dir / "script.txt").string() +
                         " --report " + (dir / "r.json").string());
    std::ifstream in(dir / "r.json");
    auto report = nlohmann::json::parse(in, nullptr, false);
    if (installed == 4) {
      ASSERT_EQ(r.status, 0) << r.out;
      EXPECT_EQ(report["dialogs"], nlohmann::json::array({"UpdateDialog"})) << report["dialogs"];
      EXPECT_EQ(report["handoffs"][0]["target"], "https://play.google.com/store/apps/details?id=com.Quorvane.Plinkora");
    } else {
      // No prompt to tap: the script stops there, with the level's dialog open.
      EXPECT_NE(r.status, 0);
      EXPECT_NE(r.out.find("UpdateDialog"), std::string::npos) << r.out;
    }
  }
}

}  // namespace
