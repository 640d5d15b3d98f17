/*
 * Collects the run in memory as lines of script text and writes them in finish, the one place that
 * touches the file. The constructor puts seed, clock and screen first, because ParseInputScript
 * refuses a seed or screen line after other commands.
 */
#include "app/InputRecorder.h"

#include <cstdio>

#include "app/TextFile.h"
#include "engine/core/CalendarClock.h"

namespace {

// A coordinate written so that it reads back as the same float.
std::string coord(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(v));
  return text;
}

// Text kept on one comment line (a line break would start a command).
std::string oneLine(std::string text) {
  for (char& ch : text)
    if (ch == '\n' || ch == '\r') ch = ' ';
  return text;
}

}  // namespace

InputRecorder::InputRecorder(std::string path, const std::string& commandLine, uint64_t seed, int64_t clockUtc,
                             engine::Vec2 screen)
    : path_(std::move(path)) {
  text_ = "# Plinkora recording: plinkora " + oneLine(commandLine) + "\n";
  text_ += "# replay: plinkora --headless <the same level options> --input " + oneLine(path_) + "\n";
  text_ += "seed " + std::to_string(seed) + "\n";
  text_ += "clock " + engine::CalendarClock::formatIso(clockUtc) + "\n";
  text_ += "screen " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + "\n";
}

void InputRecorder::event(int64_t frame, engine::Input::EventKind kind, engine::Vec2 p) {
  using K = engine::Input::EventKind;
  // These are the words readCommand knows. back goes out without a point, since the parser refuses
  // anything after it.
  const char* op = kind == K::Down ? "press" : kind == K::Move ? "drag" : kind == K::Up ? "release" : "back";
  text_ += "@" + std::to_string(frame) + " " + op;
  if (kind != K::Back) text_ += " " + coord(p.x) + " " + coord(p.y);
  text_ += "\n";
}

void InputRecorder::command(int64_t frame, const std::string& text) {
  text_ += "@" + std::to_string(frame) + " " + text + "\n";
}

bool InputRecorder::finish(int64_t frame, std::string& error) {
  // The bare last stamp is read as RunTo, so a replay also runs the frames after the last event.
  return WriteTextFile(path_, text_ + "@" + std::to_string(frame) + "\n", error);
}
