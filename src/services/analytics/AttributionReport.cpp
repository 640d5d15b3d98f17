#include "services/analytics/AttributionReport.h"

#include <mutex>
#include <thread>

#include "economy/GameDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/prefs/Prefs.h"
#include "level/Settings.h"
#include "services/analytics/AnalyticsReport.h"
#include "services/analytics/OfferWallReport.h"
#include "services/analytics/VersionText.h"

namespace {
// The worker of the last deep-link request, joined before the next one and at exit.
struct Worker {
  std::mutex mutex;
  std::thread thread;
  ~Worker() {
    if (thread.joinable()) thread.join();
  }
};
Worker& worker() {
  static Worker w;
  return w;
}
}  // namespace

void AttributionReport::start() {
  // The loading screen decides whether this run reports levels to the offer wall, and a new
  // player's first launch connects the attribution service.
  const bool oldUser = GameDataManager::getInstance()->IsOldUser();
  OfferWallReport::DecideAtLoading(oldUser);
  if (!oldUser) TenjinConnect();
  const int source = engine::Prefs::global().getInt("UserSource", -1);
  const std::string version = Settings::current().text("version", "0");
  if (source != 1 && CompareVersions(version, "3.1") > 0) RequestDeferredDeeplink();
}

void AttributionReport::TenjinConnect() { AnalyticsReport::Send("attribution", "connect"); }

void AttributionReport::SendTestEvent(const std::string& name) { AnalyticsReport::Send("attribution", name); }

void AttributionReport::RequestDeferredDeeplink() {
  const std::string network = Settings::current().text("attribution_ad_network", "");
  Worker& w = worker();
  std::lock_guard<std::mutex> lock(w.mutex);
  if (w.thread.joinable()) w.thread.join();
  w.thread = std::thread([network] {
    std::map<std::string, std::string> data{{"is_first_session", "1"}};
    if (!network.empty()) data["ad_network"] = network;
    // The service calls back on its own thread: the preference store is the main thread's.
    engine::MainThreadQueue::global().post([data] { DeferredDeeplinkCallback(data); });
  });
  // A headless run (a virtual calendar) hears the answer at the next frame, however quick the
  // thread was; a window never waits for it.
  if (engine::Engine::hasCurrent() && engine::Engine::current().calendar().isVirtual()) w.thread.join();
}

void AttributionReport::JoinWorker() {
  Worker& w = worker();
  std::lock_guard<std::mutex> lock(w.mutex);
  if (w.thread.joinable()) w.thread.join();
}

void AttributionReport::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
  engine::Prefs& prefs = engine::Prefs::global();
  auto it = data.find("ad_network");
  const bool tapjoy = it != data.end() && it->second == "tapjoy";
  if (tapjoy) {
    OfferWallReport::sendLevelEvent = true;
    if (!prefs.hasKey("UserSource")) {
      prefs.setInt("UserSource", 1);
    } else if (prefs.getInt("UserSource", 0) == 0) {
      prefs.setInt("UserSource", 1);
      AnalyticsReport::ChangeToTapjoy(true);
      TenjinConnect();
    }
  } else if (!prefs.hasKey("UserSource")) {
    prefs.setInt("UserSource", 0);
  }
  prefs.save();
  engine::Log::debug("[Attribution] deep link: " + std::string(tapjoy ? "offer wall" : "other"));
}
