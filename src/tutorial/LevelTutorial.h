#pragma once
// Opening the tutorial of a level when its intro banner goes away: the free boost of a boost
// tutorial (once, with its flag), the pointer placed, the dialog shown.
#include <string>

namespace engine {
class Engine;
class GameObject;
}
struct TutorialEntry;

// True when the game screen plays the built-in level of its number: a level played from a given
// text (--level-file, a test's board) is not that level and opens without its tutorial or help page.
bool PlaysBuiltInLevel();
// Opens the level's tutorial, if the table has one and the screen has its dialog; true when shown.
bool OpenLevelTutorial(engine::Engine& e, int level);
// The first time a boost is taught: its flag set and one boost added, written together and saved
// once; false (nothing written) when the flag is set already or the entry teaches no boost.
bool GiveFreeBoostOnce(const TutorialEntry& t);
// Puts the entry's pointer child of the dialog where the table says ("hidden": switched off).
void PlaceTutorialPointer(engine::Engine& e, const TutorialEntry& t, engine::GameObject& dialog);
