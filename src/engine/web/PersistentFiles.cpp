/*
 * Hands the copy to the page's storage object; without one, nothing happens.
 */
#include "engine/web/PersistentFiles.h"

#include <emscripten/emscripten.h>

namespace engine::web {

void syncPersistentFiles() {
  EM_ASM({
    if (Module.plinkoraStorage) Module.plinkoraStorage.sync();
  });
}

}  // namespace engine::web
