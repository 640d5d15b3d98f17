// The main of every test program: tests never touch a real display or sound card, and find the
// built assets. A variable already set (a developer pointing at other assets) is left alone.
// CTest's per-test environment cannot carry these: discovered tests take one entry of it only.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("PLINKORA_ASSETS", PLINKORA_TEST_ASSETS_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
