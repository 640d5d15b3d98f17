#include "engine/net/FileRead.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

WebResponse readLocalFile(const std::string& pathOrUrl, BodyKind kind) {
  constexpr std::string_view kScheme = "file://";
  std::string path = pathOrUrl.starts_with(kScheme) ? pathOrUrl.substr(kScheme.size()) : pathOrUrl;
  WebResponse response;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    response.error = path + ": is a directory";
    return response;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    response.error = path + ": " + std::strerror(errno);
    return response;
  }
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    response.error = path + ": read error";
    return response;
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
