/*
 * Shows or hides a boost badge by the name of its own object, checked every frame against the
 * owned counts. Hiding is done by a scale of 0, so the object itself stays active.
 */
#include "ui/bonus/DaoJuNumber.h"

#include "economy/InitScript.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"

namespace {
// Ties a name suffix to the profile member holding that boost's count; a new boost needs only a
// new row.
struct Badge {
  const char* suffix;
  int InitScript::*count;
};
constexpr Badge kBadges[] = {{"Switch", &InitScript::SwitchBallsBoost}, {"Color", &InitScript::ColorBallBoost},
                             {"Aim", &InitScript::AimLineBoost},        {"Bomb", &InitScript::BombBallBoost},
                             {"Line", &InitScript::LineBallBoost},      {"Up", &InitScript::UpBallBoost}};
}  // namespace

void DaoJuNumber::readFields(engine::FieldReader& r) { locksprite = r.sprite("locksprite"); }

void DaoJuNumber::update() {
  InitScript* profile = InitScript::Instance;
  if (!profile) return;
  const std::string& name = gameObject()->name();
  for (const Badge& b : kBadges) {
    bool owned = profile->*b.count > 0;
    // Stays -1 when the name matches no row, and the scale is then left alone. With two bombs
    // owned, "ImageBomb" gets 1 and "PlusBomb" gets 0, or 1 if its slot is locked.
    float s = -1;
    if (name == std::string("Image") + b.suffix) s = owned ? 1 : 0;
    if (name == std::string("Plus") + b.suffix) {
      auto* img = gameObject()->getComponent<engine::Image>();
      bool locked = img && !locksprite.empty() && img->sprite == locksprite;
      s = owned && !locked ? 0 : 1;
    }
    if (s >= 0 && gameObject()->localScale().x != s) gameObject()->setLocalScale({s, s, 1});
  }
}
