/*
 * Decides where the game's folders and update server are, and computes MD5 digests. Each folder is
 * worked out anew on every call from an override, then environment variables, then a fixed
 * default, so a setter takes effect at the next call. DataPath builds on PersistentDataPath, and
 * the two slash helpers keep the joined paths uniform.
 */
#include "level/Util.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/net/Md5.h"

namespace {

// A static inside a function is built on first use, so the value is ready even for code that runs
// during static initialisation.
std::string& WebUrlValue() {
  static std::string url = "http://localhost:8000/panda/";
  return url;
}

std::string& PersistentOverride() {
  static std::string path;
  return path;
}

std::string& ContentOverride() {
  static std::string path;
  return path;
}

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The size test keeps the root "/" from becoming an empty path; "/data//" becomes "/data".
std::string WithoutSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

const std::string& Util::WebUrl() { return WebUrlValue(); }

void Util::SetWebUrl(std::string url) { WebUrlValue() = std::move(url); }

std::string Util::PersistentDataPath() {
  if (!PersistentOverride().empty()) return WithoutSlash(PersistentOverride());
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty is treated like an unset one, here and for the other
  // variables.
  if (xdg != nullptr && *xdg != '\0') return WithoutSlash(xdg) + "/plinkora";
  const char* home = std::getenv("HOME");
  std::string base = (home != nullptr && *home != '\0') ? std::string(home) : std::string(".");
  return WithoutSlash(base) + "/.local/share/plinkora";
}

void Util::SetPersistentDataPath(std::string path) { PersistentOverride() = std::move(path); }

std::string Util::DataPath() { return PersistentDataPath() + "/quillaby/"; }

std::string Util::AppContentPath() {
  if (!ContentOverride().empty()) return WithSlash(ContentOverride());
  const char* env = std::getenv("PLINKORA_ASSETS");
  if (env != nullptr && *env != '\0') return WithSlash(env);
  return "assets/";
}

void Util::SetAppContentPath(std::string path) { ContentOverride() = std::move(path); }

std::string Util::md5(std::string_view text) {
  engine::Md5 digest;
  digest.update(text);
  return digest.hex();
}

std::string Util::md5file(const std::string& path) {
  std::error_code ec;
  // On Linux a directory can be opened as a stream and fail only when read, so it is turned down
  // first with a clear cause.
  if (std::filesystem::is_directory(path, ec)) throw std::runtime_error("md5file() fail, error:" + path + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("md5file() fail, error:" + path + ": " + std::strerror(errno));
  engine::Md5 digest;
  char buffer[64 * 1024];
  while (in) {
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // many bytes arrived. A file of 102400 bytes is digested as 65536 and then 36864 bytes before
    // the loop ends.
    in.read(buffer, sizeof buffer);
    std::streamsize got = in.gcount();
    if (got > 0) digest.update(buffer, static_cast<size_t>(got));
  }
  // Reaching the end of the file also sets the fail state; only bad() marks a real read error.
  if (in.bad()) throw std::runtime_error("md5file() fail, error:" + path + ": read error");
  return digest.hex();
}
