#pragma once
// Starts and stops SDL and SDL_ttf for the lifetime of the object (and SDL_image, once used).
#include <string>

namespace engine {

class SdlContext {
 public:
  // Starts video (when withVideo), events and fonts; ok() tells whether it worked.
  explicit SdlContext(bool withVideo = true);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // True when a display can be opened (a video driver other than "dummy"/"offscreen" started).
  bool hasDisplay() const { return hasDisplay_; }

 private:
  bool ok_ = false;
  bool video_ = false;
  bool hasDisplay_ = false;
  std::string error_;
};

}  // namespace engine
