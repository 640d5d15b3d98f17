#pragma once
// Lets go of the GL driver's compiler code once a screen is drawn. Mesa's CPU rasteriser compiles
// its shaders with LLVM, whose library runs its start-up code and then its compiler once for each
// new kind of draw, and otherwise sits idle: ~48 MB of its code stays mapped in the game though
// nothing runs it. Its pages that are the file's own (read, never written) are unmapped; a later
// compile maps back from the file what it runs. The relocated tables (the game's own copies) stay.
// Where the library is not loaded (another driver, another system) nothing happens.
#include <cstddef>
#include <string_view>

namespace engine {

class DriverCodePages {
 public:
  // Unmaps the file's own pages of the GL driver's compiler library; returns the bytes that were
  // mapped.
  static size_t release();
  // The same for every private, read-only file mapping whose path holds `pathPart`.
  static size_t releaseClean(std::string_view pathPart);
};

}  // namespace engine
