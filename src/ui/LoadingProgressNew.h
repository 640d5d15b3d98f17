#pragma once
// The loading screen's bar: checks the built-in level files, asks the level server for newer ones
// (on a worker thread, so the frame loop never waits on the network), then shows the home screen.
// When nothing was written the bar fills in 2 seconds along one of five shapes. In a headless run the
// check's part of the bar runs on game time and the worker is waited for at its end, so a run from
// the loading screen replays frame for frame.
#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/Behaviour.h"
#include "ui/LevelFiles.h"

namespace engine {
class FieldReader;
class Image;
class RectTransform;
}

class LoadingProgressNew : public engine::Behaviour {
 public:
  // True while the level check or update is running (the screen reads as busy then).
  static inline std::atomic<bool> networkBusy{false};
  // True once the loader handed over to the home screen.
  static inline bool finished = false;

  engine::Image* loadingBar = nullptr;
  engine::Image* particleMask = nullptr;
  engine::RectTransform* cur = nullptr;
  int timeToComplete = 3;
  bool needExtract = false;
  bool needUpdate = false;

  // Reads the bar, its mask and the head marker.
  void readFields(engine::FieldReader& r);
  // Starts the level check.
  void start() override;
  // Stops a running update and waits for its worker.
  void onDestroy() override;
  // Shows a fill (cut to 1) on the bar and moves the head marker.
  void SetProgress(float p);

 private:
  struct Work {
    std::atomic<float> progress{0};
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    LevelFilesResult result;
  };
  engine::Routine run();
  engine::Routine fakeProgress(float seconds);
  std::shared_ptr<Work> work_;
  std::thread worker_;
};
