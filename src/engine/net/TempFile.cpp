/*
 * Writes a file under a random name in the target's folder and renames it into place on commit, so
 * the target's name leads to the old content or to the complete new one. The first error is kept
 * in error_, which makes ok() false and bars further writes and the commit. Every ending passes
 * through discard, which closes and unlinks whatever commit did not hand over.
 */
#include "engine/net/TempFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {

namespace {

// Attempts at a free random name before giving up.
constexpr int kNameAttempts = 16;

std::string randomPart() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random()));
  return text;
}

}  // namespace

TempFile::TempFile(std::filesystem::path target) : target_(std::move(target)) {
  std::filesystem::path folder = target_.parent_path();
  // A bare name such as a.txt has no parent, so the current folder is used.
  if (folder.empty()) folder = ".";
  for (int i = 0; i < kNameAttempts && fd_ < 0; ++i) {
    path_ = folder / (target_.filename().string() + "." + randomPart() + ".part");
    // O_EXCL with O_CREAT fails on any existing name, a link included; O_NOFOLLOW says so twice.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a taken name is worth another try; a missing folder would fail each time.
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = "cannot create a temporary file in " + folder.string() + ": " + std::strerror(errno);
    path_.clear();  // the name, if taken, is someone else's file
  }
}

TempFile::~TempFile() { discard(); }

bool TempFile::write(const void* data, std::size_t count) {
  if (!ok()) return false;
  const char* p = static_cast<const char*>(data);
  while (count > 0) {
    ssize_t n = ::write(fd_, p, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = "cannot write " + path_.string() + ": " + std::strerror(errno);
      return false;
    }
    p += n;
    count -= static_cast<std::size_t>(n);
    size_ += static_cast<std::size_t>(n);
  }
  return true;
}

bool TempFile::commit() {
  if (!ok()) {
    discard();
    return false;
  }
  // Flushed before the rename, so that the data is on disk before the target's name points to it.
  if (::fsync(fd_) != 0) error_ = "cannot flush " + path_.string() + ": " + std::strerror(errno);
  if (::close(fd_) != 0 && error_.empty()) error_ = "cannot close " + path_.string() + ": " + std::strerror(errno);
  // Cleared even after a failed close, so discard does not close the same number again.
  fd_ = -1;
  if (error_.empty() && std::rename(path_.c_str(), target_.c_str()) != 0)
    error_ = "cannot replace " + target_.string() + ": " + std::strerror(errno);
  if (!error_.empty()) {
    discard();
    return false;
  }
  committed_ = true;
  return true;
}

void TempFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!committed_ && !path_.empty()) ::unlink(path_.c_str());
  committed_ = true;  // nothing left to remove
}

}  // namespace engine
