#pragma once
// A temporary file beside its target: created fresh and exclusively in the target's folder (an
// existing file or link under its name is never opened, so nothing is written through a planted
// link), written, flushed to disk and renamed over the target; removed when not committed.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class TempFile {
 public:
  // Creates "<target name>.<random>.part" in the target's folder; check ok().
  explicit TempFile(std::filesystem::path target);
  // Removes the temporary file unless it was committed.
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // True while the file is open and every write so far succeeded.
  bool ok() const { return fd_ >= 0 && error_.empty(); }
  // Why the file could not be created or written; empty while ok.
  const std::string& error() const { return error_; }
  // The temporary file's path.
  const std::filesystem::path& path() const { return path_; }
  // Bytes written so far.
  std::size_t size() const { return size_; }

  // Appends bytes; false (with error) when the file cannot take them.
  bool write(const void* data, std::size_t count);
  // Flushes to disk, closes and renames over the target; false (with error, the file removed) on failure.
  bool commit();

 private:
  void discard();

  std::filesystem::path target_;
  std::filesystem::path path_;
  int fd_ = -1;
  std::size_t size_ = 0;
  bool committed_ = false;
  std::string error_;
};

}  // namespace engine
