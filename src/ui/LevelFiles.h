#pragma once
// The level files of the data directory: the built-in ones checked (and written where missing or
// damaged) at every start, and the update from the level server against its manifest. A file is
// replaced only by bytes whose MD5 matches the manifest, through a temporary name; the stored
// manifest is written last and lists what is on disk. Both run on a worker thread: they touch only
// files under the data directory's "levels/" and the stored "files.txt", never the preferences.
#include <atomic>
#include <functional>
#include <string>

struct LevelFilesSetup {
  std::string contentDir;        // built-in files, ending in "/" (holds "levels/" with its "files.txt")
  std::string dataDir;           // the data directory, ending in "/"
  std::string base;              // level server address ending in "panda/"; "" = no update
  std::string stamp;             // the "v" query value, local "yyyymmddhhmmss"
  long manifestTimeoutMs = 2000;  // the whole manifest request
  long fileTimeoutMs = 10000;     // each level file
  size_t maxFileBytes = 1 << 20;  // a level file above this is refused
};

struct LevelFilesResult {
  bool extracted = false;  // built-in files were written
  bool updated = false;    // files were downloaded
  bool failed = false;     // the update stopped early (reason says why)
  std::string reason;
};

namespace LevelFiles {
using Progress = std::function<void(float)>;
// Writes built-in files that are new, missing or damaged in the data directory; true when any was.
bool CheckBuiltIn(const LevelFilesSetup& setup, const Progress& progress);
// Brings the data directory up to the server's manifest.
LevelFilesResult UpdateFromServer(const LevelFilesSetup& setup, const Progress& progress,
                                  const std::atomic<bool>* cancel = nullptr);
// Both, as the loading screen runs them.
LevelFilesResult Run(const LevelFilesSetup& setup, const Progress& progress, const std::atomic<bool>* cancel = nullptr);
}  // namespace LevelFiles
