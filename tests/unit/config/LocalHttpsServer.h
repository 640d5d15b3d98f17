#pragma once
// A small HTTPS server on 127.0.0.1 (a free port) for tests, with a self-signed certificate it
// makes itself (written to a file the client can trust): every GET gets the current body, one
// connection at a time, until the server is stopped or destroyed. It remembers the last request line.
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "../net/LoopbackListener.h"

namespace testnet {

class LocalHttpsServer {
 public:
  explicit LocalHttpsServer(const std::string& certFile) {
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    if (!key_ || !cert_) throw std::runtime_error("no key or certificate");
    X509_set_version(cert_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert_, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      X509_add_ext(cert_, ext, -1);
      X509_EXTENSION_free(ext);
    }
    X509_sign(cert_, key_, EVP_sha256());
    FILE* f = std::fopen(certFile.c_str(), "w");
    if (!f) throw std::runtime_error("cannot write " + certFile);
    PEM_write_X509(f, cert_);
    std::fclose(f);

    tls_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(tls_, cert_);
    SSL_CTX_use_PrivateKey(tls_, key_);
    listener_.emplace([this](int fd, const std::atomic<bool>&) { serve(fd); });
  }

  ~LocalHttpsServer() {
    stop();
    SSL_CTX_free(tls_);
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // Stops answering and closes the port (a client then finds nothing listening).
  void stop() { listener_->stop(); }
  void setBody(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }
  std::string lastRequestLine() {
    std::lock_guard lock(mutex_);
    return lastRequest_;
  }
  std::string origin() const { return "https://127.0.0.1:" + std::to_string(listener_->port()); }

 private:
  void serve(int fd) {
    SSL* ssl = SSL_new(tls_);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) handle(ssl);
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }

  void handle(SSL* ssl) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      int n = SSL_read(ssl, buf, sizeof buf);
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    std::string body;
    {
      std::lock_guard lock(mutex_);
      lastRequest_ = request.substr(0, request.find("\r\n"));
      body = body_;
    }
    std::string out = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body;
    SSL_write(ssl, out.data(), static_cast<int>(out.size()));
  }

  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  SSL_CTX* tls_ = nullptr;
  std::mutex mutex_;
  std::string body_, lastRequest_;
  std::optional<LoopbackListener> listener_;  // started once the certificate is ready
};

}  // namespace testnet
