#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../net/LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "level/LoadBundle.h"
#include "level/Util.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Bundle : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plinkora-bundle-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    Util::SetPersistentDataPath(dir_.string());
  }
  void TearDown() override {
    Util::SetPersistentDataPath("");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(Bundle, DownloadIsWrittenToTheDataFolder) {
  std::string payload("PLKPACK\0\x01\xff bundle", 17);
  testnet::LocalHttpServer server({{"/levels.assetbundle", {200, payload, false}}});
  engine::MainThreadQueue queue;
  engine::WebClient client(queue);
  LoadBundle bundle;
  bundle.BundleURL = server.url("/levels.assetbundle");
  std::optional<bool> finished;
  bundle.onFinished = [&](bool ok, const std::string&) { finished = ok; };
  engine::LogCapture log;
  bundle.Start(client);
  ASSERT_TRUE(testnet::DrainUntil(queue, [&] { return finished.has_value(); }));
  EXPECT_TRUE(*finished);
  EXPECT_EQ(ReadAll(dir_ / "levels.assetbundle"), payload);
  EXPECT_TRUE(log.contains("bytes :17"));
  EXPECT_TRUE(log.contains("写入成功 :17"));
}

TEST_F(Bundle, FailedRequestReportsTheErrorAndWritesNothing) {
  testnet::LocalHttpServer server({});
  engine::MainThreadQueue queue;
  engine::WebClient client(queue);
  LoadBundle bundle;
  bundle.BundleURL = server.url("/missing.assetbundle");
  std::string error;
  bool done = false;
  bundle.onFinished = [&](bool ok, const std::string& e) {
    EXPECT_FALSE(ok);
    error = e;
    done = true;
  };
  engine::LogCapture log;
  bundle.DownloadAndCache(client);
  ASSERT_TRUE(testnet::DrainUntil(queue, [&] { return done; }));
  EXPECT_EQ(error, "WWW download had an error:HTTP 404");
  EXPECT_TRUE(log.contains("WWW download had an error:HTTP 404"));
  EXPECT_FALSE(fs::exists(dir_ / "levels.assetbundle"));
}

TEST_F(Bundle, CreateModelFileWritesOnlyTheBytesItHasAndReplacesTheOldFile) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "m.bin") << "old contents that are longer";
  std::vector<std::uint8_t> bytes{'a', 'b', 'c', 'd'};
  EXPECT_TRUE(LoadBundle::CreateModelFile(dir_.string(), "m.bin", bytes, 2));
  EXPECT_EQ(ReadAll(dir_ / "m.bin"), "ab");
  EXPECT_TRUE(LoadBundle::CreateModelFile(dir_.string(), "m.bin", bytes, 1000));
  EXPECT_EQ(ReadAll(dir_ / "m.bin"), "abcd");
  EXPECT_FALSE(fs::exists(dir_ / "m.bin.tmp"));
  EXPECT_FALSE(LoadBundle::CreateModelFile("/proc/plinkora-no-such-place", "m.bin", bytes, 4));
}

}  // namespace
