// libcurl, loaded the first time the game makes a web request rather than with the program: libcurl
// and the two dozen libraries under it (TLS, Kerberos, LDAP, SSH, IDN...) are a fifth of what the
// dynamic loader maps at start, and the first frame needs none of them. The functions the game calls
// are defined here with libcurl's own names and hand each call to the library once it is loaded; a
// machine without libcurl gets failed requests, never a crash.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

struct CurlLibrary {
  void* handle = nullptr;
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
  void (*slistFreeAll)(curl_slist*) = nullptr;
};

template <typename F>
bool bind(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

CurlLibrary loadCurl() {
  CurlLibrary c;
  c.handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (c.handle == nullptr) return c;
  bool ok = bind(c.handle, "curl_global_init", c.globalInit) && bind(c.handle, "curl_easy_init", c.easyInit) &&
            bind(c.handle, "curl_easy_setopt", c.easySetopt) && bind(c.handle, "curl_easy_perform", c.easyPerform) &&
            bind(c.handle, "curl_easy_getinfo", c.easyGetinfo) && bind(c.handle, "curl_easy_cleanup", c.easyCleanup) &&
            bind(c.handle, "curl_easy_strerror", c.easyStrerror) &&
            bind(c.handle, "curl_slist_append", c.slistAppend) && bind(c.handle, "curl_slist_free_all", c.slistFreeAll);
  if (!ok) {
    dlclose(c.handle);
    c = {};
  }
  return c;
}

// The loaded library, or null when it cannot be loaded (asked once; safe from any thread).
const CurlLibrary* curl() {
  static const CurlLibrary library = loadCurl();
  return library.handle ? &library : nullptr;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  const CurlLibrary* c = curl();
  return c ? c->globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
  const CurlLibrary* c = curl();
  return c ? c->easyInit() : nullptr;
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  const CurlLibrary* c = curl();
  if (!c) return CURLE_FAILED_INIT;
  // The option's number says the type of its one value.
  va_list ap;
  va_start(ap, option);
  CURLcode code;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    code = c->easySetopt(handle, option, va_arg(ap, long));
  } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
    code = c->easySetopt(handle, option, va_arg(ap, curl_off_t));
  } else if (option >= CURLOPTTYPE_FUNCTIONPOINT && option < CURLOPTTYPE_OFF_T) {
    code = c->easySetopt(handle, option, va_arg(ap, void (*)()));
  } else {
    code = c->easySetopt(handle, option, va_arg(ap, void*));
  }
  va_end(ap);
  return code;
}

CURLcode curl_easy_perform(CURL* handle) {
  const CurlLibrary* c = curl();
  return c ? c->easyPerform(handle) : CURLE_FAILED_INIT;
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  const CurlLibrary* c = curl();
  if (!c) return CURLE_FAILED_INIT;
  va_list ap;
  va_start(ap, info);
  void* out = va_arg(ap, void*);  // every answer is written through a pointer
  va_end(ap);
  return c->easyGetinfo(handle, info, out);
}

void curl_easy_cleanup(CURL* handle) {
  if (const CurlLibrary* c = curl()) c->easyCleanup(handle);
}

const char* curl_easy_strerror(CURLcode code) {
  const CurlLibrary* c = curl();
  return c ? c->easyStrerror(code) : "libcurl (libcurl.so.4) cannot be loaded";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  const CurlLibrary* c = curl();
  return c ? c->slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  if (const CurlLibrary* c = curl()) c->slistFreeAll(list);
}

}  // extern "C"
