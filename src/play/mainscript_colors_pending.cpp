// Stand-in for the colour bookkeeping until it is written: launcher balls take a level colour.
#include "board/BallCreator.h"
#include "level/BallColor.h"
#include "play/mainscript.h"

void mainscript::GetColorsInGame() {}

// The key is the caller's running index and moves on only when a colour is stored, so the entries
// stay consecutive. With key 3 and a colour not yet held, colorsDict[3] is written and key becomes
// 4. A colour above 5 or one already held leaves both the map and key as they were.
void mainscript::addColorToColorDict(int colour, int& key) {
  if (colour > 5) return;
  for (auto& [k, v] : colorsDict)
    if (static_cast<int>(v) == colour) return;
  colorsDict[key++] = static_cast<BallColor>(colour);
}

void mainscript::resetColorsMaybe() {
  colorsMaybe.clear();
  for (auto& [k, v] : colorsDict) colorsMaybe.push_back(v);
}

std::map<BallColor, int> mainscript::FindEachColorBallCount() { return {}; }

int mainscript::EmptyPostionAroundBall(engine::GameObject*) { return 0; }

void mainscript::CheckEmptyPostion(int, int, int&) {}

engine::GameObject* mainscript::createFirstBall(engine::Vec3 position) {
  // Both values are reset even when there is no creatorBall and null is returned, so callers must
  // check the result.
  BallCreator::firstballflag = false;
  lastBallColor = BallColor::random;
  return creatorBall ? creatorBall->createBall(position, static_cast<int>(BallColor::random), true, -1, -1) : nullptr;
}

void mainscript::SetColorsForNewBall() {}

engine::Routine mainscript::CheckColors() { co_return; }
