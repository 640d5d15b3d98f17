#include "level/Util.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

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

std::string WithoutSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewContext() {
  DigestContext ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) throw std::runtime_error("MD5 unavailable");
  return ctx;
}

std::string Finish(EVP_MD_CTX* ctx) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(ctx, digest, &size) != 1) throw std::runtime_error("MD5 failed");
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

}  // namespace

const std::string& Util::WebUrl() { return WebUrlValue(); }

void Util::SetWebUrl(std::string url) { WebUrlValue() = std::move(url); }

std::string Util::PersistentDataPath() {
  if (!PersistentOverride().empty()) return WithoutSlash(PersistentOverride());
  const char* xdg = std::getenv("XDG_DATA_HOME");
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
  DigestContext ctx = NewContext();
  EVP_DigestUpdate(ctx.get(), text.data(), text.size());
  return Finish(ctx.get());
}

std::string Util::md5file(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw std::runtime_error("md5file() fail, error:" + path + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("md5file() fail, error:" + path + ": " + std::strerror(errno));
  DigestContext ctx = NewContext();
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    std::streamsize got = in.gcount();
    if (got > 0) EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(got));
  }
  if (in.bad()) throw std::runtime_error("md5file() fail, error:" + path + ": read error");
  return Finish(ctx.get());
}
