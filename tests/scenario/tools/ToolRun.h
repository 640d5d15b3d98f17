#pragma once
// Runs a program of the build with a shell command line and keeps its exit code and both outputs.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ToolOutcome {
  int status = -1;
  std::string out, err;
};

// Runs "program args" in dir (no display), standard error kept apart from standard output.
inline ToolOutcome RunTool(const std::string& program, const std::string& args,
                           const std::filesystem::path& dir = std::filesystem::temp_directory_path()) {
  static int serial = 0;
  std::filesystem::path errFile = std::filesystem::temp_directory_path() /
                                  ("plinkora-tool-err-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  std::string cmd = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " + program + " " + args + " 2>'" +
                    errFile.string() + "'";
  ToolOutcome r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream in(errFile);
  std::ostringstream s;
  s << in.rdbuf();
  r.err = s.str();
  std::filesystem::remove(errFile);
  return r;
}

// A fresh folder of the running test, removed with the object.
struct ScratchDir {
  std::filesystem::path path;
  explicit ScratchDir(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("plinkora-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
  std::string write(const std::string& file, const std::string& text) const {
    std::ofstream(path / file, std::ios::binary) << text;
    return (path / file).string();
  }
};

// A level text: the header, then the given rows padded to 70 rows of 11.
inline std::string LevelText(const std::string& header, const std::vector<std::vector<int>>& rows) {
  std::ostringstream t;
  t << header;
  for (int r = 0; r < 70; ++r) {
    std::vector<int> row = r < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(r)] : std::vector<int>{};
    row.resize(11, 0);
    for (int c = 0; c < 11; ++c) t << (c ? " " : "") << row[static_cast<size_t>(c)];
    t << "\n";
  }
  return t.str();
}
