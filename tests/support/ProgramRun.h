#pragma once
// Running the plinkora program from a test as a user runs it: exit status and everything it printed.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct Outcome {
  int status;
  std::string out;
};

// Runs a shell command; `redirect` says what of its output is kept (default: stderr folded in).
inline Outcome RunCommand(const std::string& command, const std::string& redirect = "2>&1") {
  Outcome r{0, {}};
  FILE* p = popen((command + " " + redirect).c_str(), "r");
  if (!p) return {-1, "popen failed"};
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Runs plinkora with the arguments, without any display.
inline Outcome plinkora(const std::string& args, const std::string& redirect = "2>&1") {
  return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " PLINKORA_BINARY_DIR "/src/app/plinkora " + args, redirect);
}
