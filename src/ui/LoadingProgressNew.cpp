#include "ui/LoadingProgressNew.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/QApp.h"
#include "level/Util.h"
#include "economy/InitScript.h"
#include "level/Settings.h"
#include "services/store/RunStart.h"
#include "ui/AnimationManager.h"
#include "ui/FakeFill.h"
#include "ui/LevelsMap.h"
#include "ui/Pages.h"
#include "ui/TransScene.h"

namespace {
constexpr float kBarWidth = 576;
// Longest the loading screen reads as busy, in seconds.
constexpr float kBusyHold = 600;
// Game seconds a headless run's bar takes for the level check, and the share of the bar it fills.
constexpr double kHeadlessCheck = 0.3;
constexpr float kHeadlessCheckFill = 0.3f;

// Local now as "yyyymmddhhmmss".
std::string stampOf(int64_t local) {
  int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  int64_t secs = local - days * 86400;
  // Civil date from days since 1970 (proleptic Gregorian).
  int64_t z = days + 719468, era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097, yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400, doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04lld%02lld%02lld%02lld%02lld%02lld", (long long)(y + (m <= 2)), (long long)m,
                (long long)d, (long long)(secs / 3600), (long long)(secs / 60 % 60), (long long)(secs % 60));
  return buf;
}
}  // namespace

void LoadingProgressNew::readFields(engine::FieldReader& r) {
  loadingBar = r.component<engine::Image>("loadingBar");
  particleMask = r.component<engine::Image>("particleMask");
  cur = r.component<engine::RectTransform>("cur");
  r.read("timeToComplete", timeToComplete);
}

void LoadingProgressNew::SetProgress(float p) {
  p = std::min(p, 1.0f);
  for (engine::Image* img : {loadingBar, particleMask})
    if (img) img->fillAmount = p;
  if (cur) cur->anchoredPosition = {(p - 0.5f) * kBarWidth, 0};
  engine().markDirty();
}

void LoadingProgressNew::start() {
  // The loading screen is where a run of the game starts: the class-wide state of the screens with it.
  finished = false;
  TransScene::Reset();
  InitScript::launchflag = false;
  StartNewRun();
  LevelsMap::CharacterLevel = -1;
  HomePage::outoflifeflag = false;
  AnimationManager::closingflag = false;
  SetProgress(0.08f);
  // A still tween on the head marker while loading: the screen reads as busy to whoever waits for it.
  if (cur) engine().tweens().moveAxis(cur->gameObject(), 1, 0, kBusyHold, true);
  startRoutine(run());
}

void LoadingProgressNew::onDestroy() {
  if (work_) work_->cancel = true;
  if (worker_.joinable()) worker_.join();
  networkBusy = false;
}

engine::Routine LoadingProgressNew::run() {
  engine::Engine& e = engine();
  LevelFilesSetup setup;
  setup.contentDir = Util::AppContentPath();
  setup.dataDir = Util::DataPath();
  setup.base = Settings::current().text("level_server", "http://127.0.0.1:8765/panda/");
  setup.stamp = stampOf(e.calendar().localNow());
  setup.manifestTimeoutMs = Settings::current().integer("level_manifest_timeout_ms", 2000);
  setup.fileTimeoutMs = Settings::current().integer("level_file_timeout_ms", 10000);
  work_ = std::make_shared<Work>();
  if (QApp::Instance().loadLevelFromResource) {
    // Levels come from the built-in files only: nothing to check or fetch.
    work_->done = true;
  } else {
    networkBusy = true;
    worker_ = std::thread([w = work_, setup] {
      w->result = LevelFiles::Run(setup, [w](float p) { w->progress = p; }, &w->cancel);
      w->done = true;
    });
  }
  if (e.calendar().isVirtual()) {
    // Headless runs (a virtual calendar) race through frames while the worker follows the disk and
    // the server in real time: there the bar runs on game time and the worker is waited for once the
    // bar has run, so loading ends on the same frame however fast the answers came.
    const double from = e.time().time;
    for (double t = 0; t < kHeadlessCheck; t = e.time().time - from) {
      SetProgress(0.08f + kHeadlessCheckFill * static_cast<float>(t / kHeadlessCheck));
      co_await engine::nextFrame();
    }
  } else {
    while (!work_->done) {
      SetProgress(std::max(0.08f, work_->progress.load()));
      co_await engine::nextFrame();
    }
  }
  if (worker_.joinable()) worker_.join();
  networkBusy = false;
  needExtract = work_->result.extracted;
  needUpdate = work_->result.updated;
  if (work_->result.failed) engine::Log::info("[Loading] level update skipped: " + work_->result.reason);
  co_await engine::nextFrame();
  if (needExtract || needUpdate) SetProgress(1);
  else co_await startRoutine(fakeProgress(2.0f));
  co_await engine::nextFrame();
  finished = true;
  if (cur) e.tweens().kill(cur->gameObject());
  e.scenes().load("menu");
}

engine::Routine LoadingProgressNew::fakeProgress(float seconds) {
  engine::Engine& e = engine();
  FakeFill fill(e.random(), seconds, 0.08f);
  while (!fill.done()) {
    SetProgress(fill.step(e.time().deltaTime));
    co_await engine::nextFrame();
  }
}
