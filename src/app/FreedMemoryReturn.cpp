#include "app/FreedMemoryReturn.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemoryReturn::afterFrame(engine::Engine& engine) {
  const int64_t frame = engine.time().frameCount;
  if (engine.scenes().changing()) due_ = frame + kSettleFrames;
  if (due_ < 0 || frame < due_) return;
  due_ = -1;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
