/*
 * Captures the screen to a file, shares it and tells the player where it went. Share starts the
 * SharingImage routine, which waits over several frames for the picture, hands it off and shows
 * the notice for noticeSeconds. busy_ keeps a second tap from starting another capture meanwhile.
 */
#include "services/share/VantorShare.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"
#include "level/Util.h"
#include "platform/share/Handoff.h"
#include "platform/share/ScreenCapture.h"

namespace fs = std::filesystem;

void VantorShare::readFields(engine::FieldReader& r) {
  notice = r.component<engine::Text>("notice");
  r.read("noticeSeconds", noticeSeconds);
}

std::string VantorShare::ScreenshotPath() { return (fs::path(Util::PersistentDataPath()) / kFileName).string(); }

void VantorShare::Share() {
  if (busy_) return;
  startRoutine(SharingImage());
}

void VantorShare::say(const std::string& text) {
  engine::Log::info("[Share] " + text);
  if (!notice) return;
  notice->setText(text);
  notice->gameObject()->setActive(true);
}

engine::Routine VantorShare::SharingImage() {
  busy_ = true;
  const std::string path = ScreenshotPath();
  // With an error code the filesystem calls do not throw; a folder that could not be made shows up
  // later as a missing picture.
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  // A picture from an earlier share may already be there, so its write time is kept to tell the
  // new one from it. Without a file the lowest time stands in, and a new file's time differs from
  // that.
  const auto before = fs::exists(path, ec) ? fs::last_write_time(path, ec) : fs::file_time_type::min();
  if (!ScreenCapture::take || !ScreenCapture::take(path)) {
    say("No screenshot could be taken here.");
    busy_ = false;
    co_return;
  }
  // A window writes the picture with its next frame.
  for (int i = 0; i < 10 && !(fs::exists(path, ec) && fs::last_write_time(path, ec) != before); ++i)
    co_await engine::nextFrame();
  if (!fs::exists(path, ec)) {
    say("The screenshot could not be written to " + path);
    busy_ = false;
    co_return;
  }
  Handoff::share(path, kMimeType);
  say("Screenshot saved to " + path);
  // Cleared before the wait, so the player can share again while the notice is still up.
  busy_ = false;
  co_await engine::wait(noticeSeconds);
  if (notice) notice->gameObject()->setActive(false);
}
