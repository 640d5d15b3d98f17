#pragma once
// File-system places of the game and MD5 digests of level files.
#include <string>
#include <string_view>

class Util {
 public:
  // Base address of the level update server (ends in "panda/").
  static const std::string& WebUrl();
  // Replaces the level update server address (a deployment setting).
  static void SetWebUrl(std::string url);

  // The game's persistent data folder, without a trailing "/": the folder set by the app (--data-dir),
  // else $XDG_DATA_HOME/plinkora, else $HOME/.local/share/plinkora.
  static std::string PersistentDataPath();
  // Sets the persistent data folder; an empty path returns to the default.
  static void SetPersistentDataPath(std::string path);
  // The game's data directory, ending in "/": the persistent data folder + "/quillaby/".
  static std::string DataPath();

  // The folder of built-in raw files, ending in "/": the folder set by the app, else $PLINKORA_ASSETS,
  // else "assets/" in the working directory.
  static std::string AppContentPath();
  // Sets the folder of built-in raw files; an empty path returns to the default.
  static void SetAppContentPath(std::string path);

  // MD5 of the string's bytes as 32 lowercase hexadecimal characters.
  static std::string md5(std::string_view text);
  // MD5 of a file's bytes as 32 lowercase hexadecimal characters; throws std::runtime_error
  // "md5file() fail, error:" + cause when it cannot be read.
  static std::string md5file(const std::string& path);
};
