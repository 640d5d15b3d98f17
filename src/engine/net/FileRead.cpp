/*
 * Reads one regular file whole into a WebResponse, as text or bytes. The path is opened first and
 * the checks are made on the open descriptor, so the file that was checked is the file that is
 * read. Each failure returns early with ok still false and the reason in error; the body and ok
 * are set only once the read has reached the end.
 */
#include "engine/net/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor on every return path; a failed open leaves -1, which is skipped.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

}  // namespace

WebResponse readLocalFile(const std::string& pathOrUrl, BodyKind kind, std::size_t maxBytes) {
  constexpr std::string_view kScheme = "file://";
  std::string path = pathOrUrl.starts_with(kScheme) ? pathOrUrl.substr(kScheme.size()) : pathOrUrl;
  WebResponse response;
  // Non-blocking, so that opening a pipe with no writer cannot hang the caller.
  FdCloser file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    // Only a missing name or a non-folder within the path counts as not found; a permission
    // failure sets error alone.
    response.notFound = errno == ENOENT || errno == ENOTDIR;
    response.error = path + ": " + std::strerror(errno);
    return response;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    response.error = path + ": " + std::strerror(errno);
    return response;
  }
  if (!S_ISREG(info.st_mode)) {
    response.error = path + ": " + kindOf(info.st_mode);
    return response;
  }
  std::string tooLarge = path + ": larger than the limit of " + std::to_string(maxBytes) + " bytes";
  // A file of exactly maxBytes passes; one byte more is refused before any reading.
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    response.error = tooLarge;
    return response;
  }
  std::string data;
  data.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    // A signal arriving before any data is no failure, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      response.error = path + ": read error: " + std::strerror(errno);
      return response;
    }
    if (got == 0) break;
    // The file may grow while it is read; the limit holds for what is read, not what was announced.
    if (data.size() + static_cast<size_t>(got) > maxBytes) {
      response.error = tooLarge;
      return response;
    }
    data.append(buffer, static_cast<size_t>(got));
  }
  if (kind == BodyKind::Text) {
    response.text = std::move(data);
  } else {
    response.bytes.assign(data.begin(), data.end());
  }
  response.ok = true;
  return response;
}

}  // namespace engine
