/*
 * Passes the level on with the current engine and drops the result.
 */
#include "tutorial/TutorialServices.h"

#include "engine/core/Engine.h"
#include "tutorial/LevelTutorial.h"

void TutorialServices::openLevelTutorial(int level) { OpenLevelTutorial(engine::Engine::current(), level); }
