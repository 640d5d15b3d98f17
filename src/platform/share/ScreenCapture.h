#pragma once
// The screen capture the share takes its picture with, installed by the run that owns a renderer
// (a window captures its next frame, a headless run with frames captures at once); empty: none.
#include <functional>
#include <string>

class ScreenCapture {
 public:
  using Take = std::function<bool(const std::string& pngPath)>;
  // Writes the screen to a PNG file; false when it could not.
  static inline Take take;
};

// Installs a capture for as long as it lives (the run's renderer outlives it), then none again.
class ShareCaptureScope {
 public:
  explicit ShareCaptureScope(ScreenCapture::Take take) { ScreenCapture::take = std::move(take); }
  ~ShareCaptureScope() { ScreenCapture::take = nullptr; }
  ShareCaptureScope(const ShareCaptureScope&) = delete;
  ShareCaptureScope& operator=(const ShareCaptureScope&) = delete;
};
