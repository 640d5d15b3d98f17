/*
 * Runs the web client against a real HTTP server on the loopback address. A request is started,
 * its answer goes through a MainThreadQueue, and the test's own thread drains that queue until the
 * callback has run. The HTTP tests share one server, whose routes include good, failing, silent
 * and unending replies. A queue is declared before the client that uses it, so that it outlives
 * the client.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/WebClient.h"

namespace {

using engine::WebResponse;

// Two runs of the values 0 to 255. The very first byte is zero, so code that treated the body as a
// C string would lose all of it.
std::string BinaryBody() {
  std::string b;
  for (int i = 0; i < 512; ++i) b.push_back(static_cast<char>(i % 256));
  return b;
}

// Built on the first call and kept until the process ends, so the port stays the same for all
// tests. The fields of a reply are, in order, status, body, hang, endless and announcedLength.
// Connections are served one at a time, so a request to /slow holds up later ones until its client
// hangs up.
testnet::LocalHttpServer& Server() {
  static testnet::LocalHttpServer server({
      {"/hello.txt", {200, "MODE 0\nSIZE 11/70\n", false}},
      {"/bundle", {200, BinaryBody(), false}},
      {"/gone", {404, "no such level", false}},
      {"/broken", {500, "oops", false}},
      {"/slow", {200, "", true}},
      {"/endless", {200, std::string(4096, 'x'), false, true, ""}},
      {"/announced-huge", {200, "tiny", false, false, "99999999999999"}},
  });
  return server;
}

// The client lives only for this call, so start must not keep a reference to it. An empty result
// means that no answer came within the roughly 20 seconds DrainUntil waits.
std::optional<WebResponse> Fetch(engine::MainThreadQueue& queue, std::function<void(engine::WebClient&, engine::WebClient::Callback)> start) {
  engine::WebClient client(queue);
  std::optional<WebResponse> got;
  start(client, [&](WebResponse r) { got = std::move(r); });
  testnet::DrainUntil(queue, [&] { return got.has_value(); });
  return got;
}

TEST(WebClient, TextArrivesOnTheThreadThatDrainsTheQueue) {
  engine::MainThreadQueue queue;
  engine::WebClient client(queue);
  std::optional<WebResponse> got;
  std::thread::id ranOn;
  client.getText(Server().url("/hello.txt"), [&](WebResponse r) {
    ranOn = std::this_thread::get_id();
    got = std::move(r);
  });
  ASSERT_TRUE(testnet::DrainUntil(queue, [&] { return got.has_value(); }));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->text, "MODE 0\nSIZE 11/70\n");
  EXPECT_TRUE(got->error.empty());
}

TEST(WebClient, BytesKeepZeroAndHighBytes) {
  engine::MainThreadQueue queue;
  auto got = Fetch(queue, [](engine::WebClient& c, auto done) { c.getBytes(Server().url("/bundle"), done); });
  ASSERT_TRUE(got && got->ok) << (got ? got->error : "no answer");
  std::string body = BinaryBody();
  ASSERT_EQ(got->bytes.size(), body.size());
  EXPECT_TRUE(std::equal(body.begin(), body.end(), got->bytes.begin(),
                         [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
}

// The expected errors are fragments. "onnect" and "rotocol" leave out the first letter, so they
// match with either a capital or a small one.
TEST(WebClient, FailuresCarryTheirReason) {
  struct Case {
    std::string url;
    engine::WebRequestOptions options;
    long status;
    std::string errorHas;
  };
  engine::WebRequestOptions quick;
  quick.timeoutMs = 300;
  engine::WebRequestOptions small;
  // /endless sends 4096 bytes at a time without a length, so only counting can stop it: the third
  // piece brings the total to 12288, past 10000.
  small.maxBodyBytes = 10000;
  // A port nobody listens on: bind one, note it, close it.
  int closedPort = 0;
  { testnet::LocalHttpServer temp({}); closedPort = temp.port(); }
  // The status is 0 where no reply line ever arrived. The two oversized replies keep their 200
  // because the head came before the refusal; /announced-huge sends just four bytes, so there it
  // is the stated length that exceeds the default limit.
  const Case cases[] = {
      {Server().url("/gone"), {}, 404, "HTTP 404"},
      {Server().url("/broken"), {}, 500, "HTTP 500"},
      {Server().url("/slow"), quick, 0, "Timeout"},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", {}, 0, "onnect"},
      {"file:///etc/hostname", {}, 0, "rotocol"},
      {Server().url("/endless"), small, 200, "larger than the limit of 10000 bytes"},
      {Server().url("/announced-huge"), {}, 200, "larger than the limit of 67108864 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    engine::MainThreadQueue queue;
    auto got = Fetch(queue, [&](engine::WebClient& client, auto done) { client.getText(c.url, done, c.options); });
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, c.status);
    EXPECT_NE(got->error.find(c.errorHas), std::string::npos) << got->error;
  }
}

// All three requests are started before the first drain, so the order of the statuses comes from
// the client and not from the test waiting in between.
TEST(WebClient, RequestsAnswerInTheOrderGiven) {
  engine::MainThreadQueue queue;
  engine::WebClient client(queue);
  std::vector<long> statuses;
  client.getText(Server().url("/gone"), [&](WebResponse r) { statuses.push_back(r.status); });
  client.getText(Server().url("/hello.txt"), [&](WebResponse r) { statuses.push_back(r.status); });
  client.getText(Server().url("/broken"), [&](WebResponse r) { statuses.push_back(r.status); });
  ASSERT_TRUE(testnet::DrainUntil(queue, [&] { return statuses.size() == 3; }));
  EXPECT_EQ(statuses, (std::vector<long>{404, 200, 500}));
}

TEST(WebClient, DestroyingTheClientAbortsAHangingRequestAndDropsItsCallback) {
  engine::MainThreadQueue queue;
  bool called = false;
  {
    engine::WebClient client(queue);
    engine::WebRequestOptions patient;
    // Ten minutes, so the timeout cannot be what ends the request; leaving the block has to abort
    // it.
    patient.timeoutMs = 600000;
    client.getText(Server().url("/slow"), [&](WebResponse) { called = true; });
    client.getText(Server().url("/hello.txt"), [&](WebResponse) { called = true; });
    testnet::DrainUntil(queue, [&] { return Server().requestsSeen() > 0; });
  }
  // Anything still queued would run here, while called is still in scope to record it.
  queue.drain();
  EXPECT_FALSE(called);
}

TEST(WebClient, LocalFilesReadAsyncAndBlocking) {
  auto dir = std::filesystem::temp_directory_path() / ("plinkora-net-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "7.txt";
  // Binary mode keeps "\r\n" as written, which makes the file 8 bytes long, the size checked
  // below.
  std::ofstream(file, std::ios::binary) << "MODE 1\r\n";

  engine::MainThreadQueue queue;
  auto got = Fetch(queue, [&](engine::WebClient& c, auto done) { c.readFile("file://" + file.string(), done); });
  ASSERT_TRUE(got && got->ok);
  EXPECT_EQ(got->text, "MODE 1\r\n");

  // The blocking read takes a bare path as well and returns its result directly, with no queue to
  // drain.
  WebResponse now = engine::WebClient::readFileNow(file.string(), engine::BodyKind::Bytes);
  EXPECT_TRUE(now.ok);
  EXPECT_EQ(now.bytes.size(), 8u);

  // One path does not exist and the other is a directory; both must fail with a reason instead of
  // giving an empty success.
  for (const auto& missing : {(dir / "8.txt").string(), dir.string()}) {
    WebResponse r = engine::WebClient::readFileNow("file://" + missing);
    EXPECT_FALSE(r.ok) << missing;
    EXPECT_FALSE(r.error.empty());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
