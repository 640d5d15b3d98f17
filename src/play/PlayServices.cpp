/*
 * Keeps the installed services in a raw pointer that is read afresh on each Instance call.
 */
#include "play/PlayServices.h"

namespace {
PlayServices* gInstalled = nullptr;
}

PlayServices& PlayServices::Instance() {
  static PlayServices standIn;
  return gInstalled ? *gInstalled : standIn;
}

void PlayServices::Install(PlayServices* services) { gInstalled = services; }
