#include <cstdio>

#include "engine/core/Log.h"

int main(int, char**) {
  engine::Log::info("Plinkora starting");
  return 0;
}
