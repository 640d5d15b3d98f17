/*
 * Turns each message into one record and passes it to standard error, an optional text file and
 * the registered sinks. The level shortcuts all go through write, which reads one process-wide
 * state under a mutex; the setters take the same mutex, so settings can change while other threads
 * log. LogCapture is a sink tied to an object's lifetime, registered by its constructor and
 * removed by its destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool console = true;
  LogLevel consoleLowest = LogLevel::Warning;
  std::FILE* file = nullptr;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::debug(std::string_view message) { write(LogLevel::Debug, message); }
void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

void Log::write(LogLevel level, std::string_view message) {
  LogState& s = state();
  LogRecord record{level, std::string(message)};
  // Sinks are copied under the lock but called after it is released, because a sink that logs or
  // adds a sink would otherwise lock the same non-recursive mutex again.
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (s.console && level >= s.consoleLowest) {
      std::fprintf(stderr, "[%s] %s\n", levelName(level), record.message.c_str());
    }
    if (s.file) {
      std::fprintf(s.file, "[%s] %s\n", levelName(level), record.message.c_str());
      std::fflush(s.file);
    }
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(record);
}

int Log::addSink(Sink sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not reused, so an old id cannot remove a newer sink.
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::removeSink(int id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::setConsole(bool enabled) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.console = enabled;
}

void Log::setConsoleLevel(LogLevel lowest) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.consoleLowest = lowest;
}

bool Log::setFile(const std::string& path) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so a failed open leaves file logging off instead of continuing
  // in the old file.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

LogCapture::LogCapture() {
  sinkId_ = Log::addSink([this](const LogRecord& r) { records_.push_back(r); });
}

LogCapture::~LogCapture() { Log::removeSink(sinkId_); }

bool LogCapture::contains(std::string_view text) const {
  for (const auto& r : records_)
    if (r.message.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
