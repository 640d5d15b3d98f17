/*
 * Computes MD5 through OpenSSL's EVP interface: the constructor starts a context, update feeds it,
 * and hex finalises it, after which no more bytes may be added.
 */
#include <openssl/evp.h>

#include <stdexcept>

#include "engine/net/Md5.h"

namespace engine {

struct Md5::State {
  EVP_MD_CTX* ctx = nullptr;
};

Md5::Md5() : state_(std::make_unique<State>()) {
  state_->ctx = EVP_MD_CTX_new();
  if (!state_->ctx || EVP_DigestInit_ex(state_->ctx, EVP_md5(), nullptr) != 1) {
    // The destructor does not run when a constructor throws, so the context is freed here; null is
    // accepted.
    EVP_MD_CTX_free(state_->ctx);
    throw std::runtime_error("MD5 unavailable");
  }
}

Md5::~Md5() { EVP_MD_CTX_free(state_->ctx); }

void Md5::update(const void* data, std::size_t size) { EVP_DigestUpdate(state_->ctx, data, size); }

std::string Md5::hex() {
  std::array<std::uint8_t, 16> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(state_->ctx, digest.data(), &size) != 1 || size != digest.size())
    throw std::runtime_error("MD5 failed");
  return md5Hex(digest);
}

}  // namespace engine
