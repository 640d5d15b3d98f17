#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/sdl/SdlContext.h"

using engine::SdlContext;

// Starting video gives SDL an empty compose table for its input method; what the programs the game
// starts later inherit (no variable, or the player's own table) stays as it was.
TEST(SdlContext, StartingVideoLeavesTheComposeTableVariableAsItWas) {
  for (std::optional<std::string> before : {std::optional<std::string>(), std::optional<std::string>("/home/p/.XCompose")}) {
    if (before) setenv("XCOMPOSEFILE", before->c_str(), 1);
    else unsetenv("XCOMPOSEFILE");
    {
      SdlContext sdl(true);
      const char* during = std::getenv("XCOMPOSEFILE");
      EXPECT_EQ(during ? std::optional<std::string>(during) : std::nullopt, before);
    }
    const char* after = std::getenv("XCOMPOSEFILE");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
  }
  unsetenv("XCOMPOSEFILE");
}
