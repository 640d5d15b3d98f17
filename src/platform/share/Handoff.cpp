/*
 * Checks what is to be handed over, notes it in recorded and, unless recordOnly is set, starts
 * xdg-open on it as a separate process. view, mail and share each test their own input and then go
 * through open, which adds the record before anything is started. A refused input therefore leaves
 * no record, while a start that fails does.
 */
#include "platform/share/Handoff.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <cstdio>
#include <thread>

#include "engine/core/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace {
// Bytes are compared unsigned, so UTF-8 bytes above 0x7f pass; as negative signed chars they would
// count as control characters. An empty text is refused.
bool plainText(const std::string& s) {
  for (unsigned char c : s)
    if (c <= ' ' || c == 0x7f) return false;
  return !s.empty();
}
}  // namespace

std::string Handoff::percentEncode(const std::string& text) {
  std::string out;
  // Works byte by byte, so "a é" in UTF-8 becomes "a%20%C3%A9". The unsigned type matters twice:
  // isalnum is undefined for negative values, and a negative one would print as more than two hex
  // digits.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

bool Handoff::isWebAddress(const std::string& url) {
  return plainText(url) && (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0);
}

bool Handoff::isMailAddress(const std::string& address) {
  size_t at = address.find('@');
  // Needs at least one character on each side of a single '@'. The npos test comes before the
  // arithmetic on at.
  return plainText(address) && at != std::string::npos && at > 0 && at + 1 < address.size() &&
         address.find_first_of("?&#/:<>\"'\\", 0) == std::string::npos && address.find('@', at + 1) == std::string::npos;
}

bool Handoff::open(const std::string& kind, const std::string& target, const std::string& type) {
  recorded.push_back({kind, target, type});
  if (recordOnly) {
    engine::Log::debug("[Share] " + kind + " recorded: " + target);
    return true;
  }
#ifdef __EMSCRIPTEN__
  // A page in a browser has no desktop handler to start.
  engine::Log::warning("[Share] this build cannot open " + target);
  return false;
#else
  // The arguments of a spawned program are writable char pointers ended by a null, hence a named
  // string with data() rather than a literal. The target is one argument, whatever characters it
  // holds.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself instead of setting errno; zero means the process
  // was started.
  if (rc != 0) {
    engine::Log::warning("[Share] the desktop has no xdg-open to open " + target);
    return false;
  }
  // The handler returns quickly; it is reaped aside so the game never waits on it.
  std::thread([pid] {
    // Without this wait the finished child would stay a zombie until the game ends. The pid is
    // captured by value because the thread outlives this call, and the exit status is not looked
    // at, so true means only "started".
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  engine::Log::debug("[Share] " + kind + " opened: " + target);
  return true;
#endif
}

bool Handoff::view(const std::string& url) {
  if (!isWebAddress(url)) {
    engine::Log::warning("[Share] not a web address, nothing opened: \"" + url + "\"");
    return false;
  }
  return open("view", url);
}

bool Handoff::mail(const std::string& address, const std::string& subject, const std::string& body) {
  if (!isMailAddress(address)) {
    engine::Log::warning("[Share] not a mail address, no mail written: \"" + address + "\"");
    return false;
  }
  // The address goes in as it is, since isMailAddress has refused '?' and '&', which would start
  // or split the query. The two free texts are encoded: "Hi you" is sent as "Hi%20you".
  return open("mail", "mailto:" + address + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body));
}

bool Handoff::share(const std::string& file, const std::string& mimeType) {
  // An absolute path cannot begin with '-', so xdg-open cannot take it for an option. The type
  // goes into the record only; xdg-open is not given it.
  if (file.empty() || file[0] != '/') return false;
  return open("share", file, mimeType);
}
