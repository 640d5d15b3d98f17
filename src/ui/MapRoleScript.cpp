/*
 * Asks for the character's level at each click instead of storing it.
 */
#include "ui/MapRoleScript.h"

#include "ui/LevelsMap.h"

void MapRoleScript::OnClick() { LevelsMap::OnLevelSelected(LevelsMap::getRoleOnLevel()); }
