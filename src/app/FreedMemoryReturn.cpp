/*
 * Waits until a set number of frames has passed since the last scene change, then asks the C
 * library and the GL driver helper once to give memory back.
 */
#include "app/FreedMemoryReturn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/DriverCodePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemoryReturn::afterFrame(engine::Engine& engine) {
  const int64_t frame = engine.time().frameCount;
  // Each frame of a change moves the date on: last seen at frame 1000, it falls due at 1300.
  if (engine.scenes().changing()) due_ = frame + kSettleFrames;
  if (due_ < 0 || frame < due_) return;
  due_ = -1;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  if (size_t bytes = engine::DriverCodePages::release())
    engine::Log::debug("Let go of " + std::to_string(bytes >> 20) + " MB of the GL driver's compiler code");
}
