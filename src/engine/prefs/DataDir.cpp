/*
 * Picks the data folder from an override, the environment or the account database, and creates it
 * on request. Choosing leaves the disk unchanged; prepare() chains it to creation and returns the
 * path either way.
 */
#include "engine/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string nonEmpty(const char* value) { return value ? std::string(value) : std::string(); }

std::string homeFromPasswordDatabase() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size, and the buffer is then 16384 bytes.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry yields 0 with a null result, so both are tested. pw_dir can point into
  // buffer, so it is copied into the returned string.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir) {
    return result->pw_dir;
  }
  return {};
}

}  // namespace

std::filesystem::path DataDir::resolve(const std::string& overrideDir, const EnvLookup& env) {
  if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
  auto lookup = [&](const char* name) {
    return nonEmpty(env ? env(name) : std::getenv(name));
  };
  std::filesystem::path xdg = lookup("XDG_DATA_HOME");
  // A relative value such as "data" is skipped and HOME decides.
  if (!xdg.empty() && xdg.is_absolute()) return xdg / kFolderName;
  std::string home = lookup("HOME");
  if (home.empty()) home = homeFromPasswordDatabase();
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
  return std::filesystem::path("plinkora-data");
}

bool DataDir::ensure(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Success is judged by what is on disk, so a folder that already existed counts too.
  if (std::filesystem::is_directory(dir)) return true;
  Log::error("Data folder " + dir.string() + " cannot be created: " +
             (ec ? ec.message() : std::string("not a directory")));
  return false;
}

std::filesystem::path DataDir::prepare(const std::string& overrideDir, const EnvLookup& env) {
  std::filesystem::path dir = resolve(overrideDir, env);
  ensure(dir);
  return dir;
}

}  // namespace engine
