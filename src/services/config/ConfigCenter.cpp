#include "services/config/ConfigCenter.h"

#include <charconv>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "platform/share/Handoff.h"
#include "services/analytics/AnalyticsReport.h"
#include "platform/share/SystemLanguage.h"
#include "services/config/ConfigDocument.h"
#include "services/config/UpdateDialog.h"
#include "services/config/UpdateTexts.h"

namespace {
// A configuration document is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kBodyLimit = 64 * 1024;
// Game seconds after which a headless run waits for the answer.
constexpr double kHeadlessAnswerSeconds = 0.5;

int settingInt(const char* key, int def) {
  std::string t = Settings::current().text(key, "");
  int v = def;
  if (t.empty()) return static_cast<int>(Settings::current().integer(key, def));
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && p == t.data() + t.size() ? v : def;
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "" : ",") + k;
  return out.empty() ? "none" : out;
}
}  // namespace

ConfigCenter::ConfigCenter() = default;
ConfigCenter::~ConfigCenter() = default;

std::string ConfigCenter::PullAddress(const std::string& endpoint, const std::string& package, int versionCode) {
  std::string base = endpoint;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kPath + "?id=" + Handoff::percentEncode(package) + "&v=" + std::to_string(versionCode);
}

void ConfigCenter::awake() {
  if (!gameObject()->parent()) engine().scenes().dontDestroyOnLoad(gameObject());
}

void ConfigCenter::start() { startRoutine(pull()); }

engine::Routine ConfigCenter::pull() {
  const Settings& s = Settings::current();
  SHIFT_OFFSET = settingInt("config_shift_offset", 0);
  const std::string package = s.text("package_id", "");
  const int versionCode = settingInt("version_code", 0);
  const std::string endpoint = s.text("config_endpoint", "");
  std::string why;
  if (endpoint.empty() || !IsAllowedEndpoint(endpoint, why)) {
    engine::Log::warning("[CC] no configuration pulled from \"" + endpoint + "\": " +
                         (endpoint.empty() ? "no endpoint is set" : why));
    pulled_ = true;
    co_return;
  }
  AnalyticsReport::FlurryLog(false, "[PKG]" + package);
  engine::Log::debug("[CC][PullConfig]start");
  engine::WebRequestOptions options;
  options.maxBodyBytes = kBodyLimit;
  options.connectTimeoutMs = 5000;
  options.timeoutMs = 10000;
  options.protocols = EndpointProtocols(endpoint);
  options.caFile = s.text("config_ca_file", "");
  // The answer is handed over through shared state: a callback already queued when this object
  // goes still has somewhere to write.
  struct Pending {
    bool done = false;
    engine::WebResponse answer;
  };
  auto pending = std::make_shared<Pending>();
  client_ = std::make_unique<engine::WebClient>();
  client_->getBytes(
      PullAddress(endpoint, package, versionCode),
      [pending](engine::WebResponse r) {
        pending->answer = std::move(r);
        pending->done = true;
      },
      options);
  if (engine().calendar().isVirtual()) {
    // A headless run (a virtual calendar) races through frames while the server answers in real
    // time: there the answer is waited for once a fixed game time has run, and heard at the next
    // frame, so a run replays alike however quick the server was.
    co_await engine::wait(kHeadlessAnswerSeconds);
    while (client_->inFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  auto answered = [pending] { return pending->done; };
  co_await engine::waitUntil(answered);
  const engine::WebResponse& answer = pending->answer;
  engine::Log::debug("[CC][PullConfig]done");
  pulled_ = true;
  if (!answer.ok) {
    engine::Log::debug("[CC]ERROR: " + answer.error);
    co_return;
  }
  // The body may carry identifiers: its size and the fields kept are logged, never the body.
  std::string text = Unscramble(answer.bytes, SHIFT_OFFSET);
  ConfigFields fields;
  std::string error;
  if (!ReadConfig(text, fields, error)) {
    engine::Log::warning("[CC] the configuration (" + std::to_string(answer.bytes.size()) +
                         " bytes) is " + error + ": nothing stored");
    co_return;
  }
  if (fields.cb_id_a && fields.cb_id_s) engine::Log::debug("[CC][SetCBID) both identifiers received");
  std::vector<std::string> kept = StoreConfig(fields, engine::Prefs::global());
  engine::Log::debug("[CC] " + std::to_string(answer.bytes.size()) + " bytes, kept " + joined(kept));
}

void ConfigCenter::showUDByType(std::function<void()> cancelAction) {
  engine::Prefs& prefs = engine::Prefs::global();
  const int udtype = prefs.getInt("udtype", 0);
  const std::string n = prefs.getString("n", "");
  std::optional<int> named;
  if (prefs.hasKey("udversion")) named = prefs.getInt("udversion", 0);
  UpdatePrompt prompt = PromptFor(udtype, n, named, settingInt("version_code", 0));
  if (prompt == UpdatePrompt::None) {
    engine::Log::debug(udtype == 0 ? "[CC][udtype]not need to update" : "[CC][n]not need to update");
    if (cancelAction) cancelAction();
    return;
  }
  UpdateTexts texts = UpdateTextsFor(SystemLanguage());
  if (!UpdateDialog::Open(engine::Engine::current(), prompt == UpdatePrompt::Forced, texts, n, cancelAction)) {
    if (cancelAction) cancelAction();
  }
}

void ConfigCenter::UD(const std::string& pkg) {
  if (!IsPackageName(pkg)) {
    engine::Log::warning("[CC] not a package name, no store page opened: \"" + pkg + "\"");
    return;
  }
  std::string page = Settings::current().text("store_page", "");
  if (page.empty()) {
    engine::Log::warning("[CC] no store page is set (store_page): nothing opened");
    return;
  }
  Handoff::view(page + Handoff::percentEncode(pkg));
}
