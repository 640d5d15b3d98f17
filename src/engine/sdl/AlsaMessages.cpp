#include "engine/sdl/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The library's error handler type: file, line, function, error number, then a printf format.
using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(AlsaHandler);

[[maybe_unused]] void toLog(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::debug(std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " (" +
             (function ? function : "") + ") " + text);
}

}  // namespace

void routeAlsaMessagesToLog() {
  static std::once_flag once;
  std::call_once(once, [] {
#ifndef __EMSCRIPTEN__
    // Kept loaded for the life of the process: SDL opens the same library and the handler stays set.
    void* library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    auto set = reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler"));
    if (set) set(&toLog);
#endif
  });
}

}  // namespace engine
