#pragma once
// Opening one of the game's screens the way the app, the bot and the tests all do: the systems a
// screen needs (canvas events, physics), the scene loader with every game behaviour registered, the
// level chosen, and the scene loaded.
#include <optional>
#include <string>

namespace engine {
class DocumentCache;
class Engine;
}

struct GameScreenSetup {
  std::string assets;                    // the assets folder
  std::string scene = "game";            // which screen to open
  int level = 0;                         // > 0: stored as "OpenLevel" before the screen starts
  std::optional<std::string> levelText;  // played instead of the built-in text of the level
  bool checkPictures = false;            // log every picture the screens name that has no art
  const engine::DocumentCache* documents = nullptr;  // scene and template files parsed by the caller
};

// Opens the screen; false with the reason when it cannot be loaded.
bool OpenGameScreen(engine::Engine& engine, const GameScreenSetup& setup, std::string& error);
