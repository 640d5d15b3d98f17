/*
 * Downloads bundles from a local HTTP server and checks what lands in the data folder, which error
 * reaches onFinished and what is logged. A WebClient delivers its results through a
 * MainThreadQueue, so a test starts a LoadBundle and then drains the queue until the callback has
 * run. Other tests call CreateModelFile directly to check lengths, replacement and links. The data
 * path and Settings are process-wide and are put back in teardown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <sstream>

#include "../net/LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "level/LoadBundle.h"
#include "level/Settings.h"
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
    // The folder is removed but not made again here, so tests that place files in it create it
    // first.
    fs::remove_all(dir_);
    Util::SetPersistentDataPath(dir_.string());
  }
  void TearDown() override {
    Util::SetPersistentDataPath("");
    // The size limit test lowers downloadMaxBytes, which would otherwise stay in force for later
    // tests.
    Settings::current() = Settings();
    fs::remove_all(dir_);
  }
  // Runs the bundle download from the address and waits for its end; the error, empty on success.
  std::optional<std::string> download(const std::string& url) {
    // Locals are destroyed in reverse order, so the queue outlives the client that was built on
    // it.
    engine::MainThreadQueue queue;
    engine::WebClient client(queue);
    LoadBundle bundle;
    bundle.BundleURL = url;
    std::optional<std::string> error;
    bundle.onFinished = [&](bool, const std::string& e) { error = e; };
    bundle.Start(client);
    testnet::DrainUntil(queue, [&] { return error.has_value(); });
    // Without a value when the callback had not run by the time DrainUntil gave up, which callers
    // can tell apart from the empty string of success.
    return error;
  }
  // Names in the data folder (a temporary file left behind shows here).
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir_;
};

TEST_F(Bundle, DownloadIsWrittenToTheDataFolder) {
  // The length is passed because the text holds a zero byte that would end a C string: 7 letters,
  // 3 raw bytes and 7 more characters make 17.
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
  // With no routes registered, the request is answered with 404.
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
  // The length argument picks the first 2 of 4 bytes, and the longer old text must leave no tail
  // behind.
  EXPECT_TRUE(LoadBundle::CreateModelFile(dir_.string(), "m.bin", bytes, 2));
  EXPECT_EQ(ReadAll(dir_ / "m.bin"), "ab");
  // A length of 1000 is cut down to the 4 bytes the vector holds, so nothing past its end is read.
  EXPECT_TRUE(LoadBundle::CreateModelFile(dir_.string(), "m.bin", bytes, 1000));
  EXPECT_EQ(ReadAll(dir_ / "m.bin"), "abcd");
  EXPECT_EQ(names(), std::vector<std::string>{"m.bin"});
  // Folders cannot be created under /proc, so this covers a target that cannot be written.
  EXPECT_FALSE(LoadBundle::CreateModelFile("/proc/plinkora-no-such-place", "m.bin", bytes, 4));
}

TEST_F(Bundle, ADownloadPastTheSettingsLimitFailsCleanlyAndKeepsTheOldFile) {
  Settings::current().applyEnvironment();
  std::string error;
  // Applied after the environment, so 4096 is the last value set.
  ASSERT_TRUE(Settings::current().applyOverride("downloadMaxBytes=4096", error)) << error;
  // The sizes sit on both sides of the limit: 4097 bytes must fail and 4096 must pass. The
  // announced case sends a 5-byte body, so it is refused for the huge length it declares.
  testnet::LocalHttpServer server({
      {"/endless", {200, std::string(1000, 'x'), false, true, ""}},
      {"/announced", {200, "small", false, false, "99999999999999"}},
      {"/just-over", {200, std::string(4097, 'y'), false, false, ""}},
      {"/fits", {200, std::string(4096, 'z'), false, false, ""}},
  });
  fs::create_directories(dir_);
  std::ofstream(dir_ / "levels.assetbundle") << "the old bundle";
  for (const char* path : {"/endless", "/announced", "/just-over"}) {
    SCOPED_TRACE(path);
    auto e = download(server.url(path));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(*e, "WWW download had an error:the body is larger than the limit of 4096 bytes");
    EXPECT_EQ(ReadAll(dir_ / "levels.assetbundle"), "the old bundle");
    // The old bundle must be the sole entry, so a partial temporary file left after a failure is
    // caught here.
    EXPECT_EQ(names(), std::vector<std::string>{"levels.assetbundle"});
  }
  EXPECT_EQ(download(server.url("/fits")), std::string());
  EXPECT_EQ(ReadAll(dir_ / "levels.assetbundle"), std::string(4096, 'z'));
}

TEST_F(Bundle, LinksInTheDataFolderAreReplacedNeverWrittenThrough) {
  // Lies beside the data folder, not in it, so TearDown does not remove it and the test has to.
  fs::path outside = dir_.string() + "-outside";
  std::ofstream(outside) << "outside the data folder";
  fs::create_directories(dir_);
  // A link where the target and the old fixed temporary names were.
  fs::create_symlink(outside, dir_ / "levels.assetbundle.tmp");
  fs::create_symlink(outside, dir_ / "levels.assetbundle");
  fs::create_symlink(outside, dir_ / "m.bin.tmp");
  testnet::LocalHttpServer server({{"/levels.assetbundle", {200, "new bundle", false}}});
  EXPECT_EQ(download(server.url("/levels.assetbundle")), std::string());
  // is_symlink looks at the entry itself, whereas ReadAll would follow a link and could not tell
  // the two apart.
  EXPECT_FALSE(fs::is_symlink(dir_ / "levels.assetbundle"));
  EXPECT_EQ(ReadAll(dir_ / "levels.assetbundle"), "new bundle");
  EXPECT_TRUE(LoadBundle::CreateModelFile(dir_.string(), "m.bin", {'a', 'b'}, 2));
  EXPECT_EQ(ReadAll(dir_ / "m.bin"), "ab");
  EXPECT_EQ(ReadAll(outside), "outside the data folder");
  // Both .tmp links are still there and the outside file is unchanged, so the temporary files were
  // written under other names.
  EXPECT_EQ(names(), (std::vector<std::string>{"levels.assetbundle", "levels.assetbundle.tmp", "m.bin", "m.bin.tmp"}));
  fs::remove(outside);
}

}  // namespace
