// Stand-in for the score and combos until they are written: points add up, nothing floats.
#include "play/Perfect.h"
#include "play/mainscript.h"
#include "engine/scene/FieldReader.h"

void mainscript::PopupScore(int value, engine::Vec3) { score += value; }

void mainscript::PopupBonusScore(int value, engine::Vec3) { score += value; }

void mainscript::setComboCount(int v) {
  _ComboCount = v;
  if (v <= 0) doubleScore = 1;
}

void mainscript::DestroyBugs() {}

void Perfect::readFields(engine::FieldReader& r) {
  images = r.sprites("images");
  r.read("idx", idx);
}

void Perfect::onEnable() {}
