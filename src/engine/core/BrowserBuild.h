#pragma once
// Whether this is the browser build. Its main thread is the page's: it must never wait on a worker,
// and a thread started beyond the page's pool runs only once the main thread returns to the page.

namespace engine {

// True when the game runs in a page (the emscripten build).
#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowserBuild = true;
#else
inline constexpr bool kBrowserBuild = false;
#endif

}  // namespace engine
