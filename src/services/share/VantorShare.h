#pragma once
// The share button: the screen captured to "screenshot.png" in the data folder (a second share
// overwrites it), handed to the desktop as a picture of type image/png, and where it was written
// shown in the button's notice text.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
class Text;
}

class VantorShare : public engine::Behaviour {
 public:
  static constexpr const char* kFileName = "screenshot.png";
  static constexpr const char* kMimeType = "image/png";
  engine::Text* notice = nullptr;   // says where the picture went
  float noticeSeconds = 4;

  // Reads the notice text.
  void readFields(engine::FieldReader& r);
  // The button's handler.
  void Share();
  // The picture's path in the data folder.
  static std::string ScreenshotPath();

 private:
  engine::Routine SharingImage();
  void say(const std::string& text);
  bool busy_ = false;
};
