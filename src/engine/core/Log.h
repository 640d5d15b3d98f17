#pragma once
// Engine log: levels, a console sink and an optional text file sink. Messages are UTF-8 and pass
// through unchanged (the game's bracketed tags and non-English texts included). The console shows
// warnings and errors unless a lower level is asked for (the app's --verbose); the file and the
// added sinks get every line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// One line handed to every sink.
struct LogRecord {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  // Writes a developer's line (hidden on the console unless asked for).
  static void debug(std::string_view message);
  // Writes an informational line.
  static void info(std::string_view message);
  // Writes a warning line.
  static void warning(std::string_view message);
  // Writes an error line.
  static void error(std::string_view message);
  // Writes a line at the given level to every sink.
  static void write(LogLevel level, std::string_view message);

  // Adds a sink; returns its id for removeSink.
  static int addSink(Sink sink);
  // Removes a sink added by addSink.
  static void removeSink(int id);
  // Turns the built-in console (stderr) sink on or off; on by default.
  static void setConsole(bool enabled);
  // The lowest level the console shows; Warning by default.
  static void setConsoleLevel(LogLevel lowest);
  // Copies every later line into a text file (appending); empty path stops copying. False on failure.
  static bool setFile(const std::string& path);
  // Short name of a level ("debug", "info", "warning", "error").
  static const char* levelName(LogLevel level);
};

// Collects log lines while alive; tests use it to read what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every line captured so far.
  const std::vector<LogRecord>& records() const { return records_; }
  // True when some captured line contains the text.
  bool contains(std::string_view text) const;
  // Drops what was captured.
  void clear() { records_.clear(); }

 private:
  int sinkId_ = 0;
  std::vector<LogRecord> records_;
};

}  // namespace engine
