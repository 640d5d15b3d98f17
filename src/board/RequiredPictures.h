#pragma once
// The pictures the game screen needs: the names code builds at run time (a ball kind's "ball_" + kind
// name, the frame groups of looks, marks and effects, fixed pictures of the launcher, aim line and
// flights) together with every sprite named in the scene and template files. The startup check lists
// every one the built art lacks. (Compiled into plinkora_board from tools/sprites/CMakeLists.txt.)
#include <string>
#include <vector>

namespace engine {
class SceneLoader;
class SpriteList;
}

// Every picture name the code builds or falls back to, sorted, without repeats.
std::vector<std::string> RequiredPictures();

// The code-built names the sprite list lacks, in RequiredPictures order; none when the list is unknown.
std::vector<std::string> MissingRequiredPictures(const engine::SpriteList& sprites);

// What is missing, one line each: code-built names the loader's sprite list lacks, then every unknown
// sprite the scene checker finds in <assets>/scenes/*.json and <assets>/templates/**/*.json
// ("file: object [field]: unknown sprite 'x'"). One line when the sprite list itself is missing.
std::vector<std::string> MissingPictureReport(engine::SceneLoader& loader);

// Logs each line of MissingPictureReport as an error (the game calls it once at start); returns
// how many there were.
int CheckRequiredPictures(engine::SceneLoader& loader);
