#pragma once
// The level model as one JSON object, for the level tools.
#include <nlohmann/json.hpp>
#include <string>

#include "level/BallCreatorLevelReader.h"
#include "level/LevelLoadResult.h"

// The file's name and the load outcome, and after a good load the whole model (the board builder's
// fields from reader).
nlohmann::ordered_json LevelModelJson(const std::string& file, const LevelLoadResult& result,
                                      const BallCreatorLevelReader& reader);
