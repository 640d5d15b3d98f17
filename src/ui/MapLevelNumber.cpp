/*
 * Takes the level number from the parent button's name once, at start, so the name has to be set
 * before then.
 */
#include "ui/MapLevelNumber.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

int MapLevelNumber::NumberOf(const std::string& buttonName) {
  const std::string prefix = "Level";
  if (buttonName.rfind(prefix, 0) != 0) return 0;
  const char* first = buttonName.data() + prefix.size();
  const char* last = buttonName.data() + buttonName.size();
  int n = 0;
  auto [end, ec] = std::from_chars(first, last, n);
  // The whole remainder must parse: "Level12" gives 12, while "Level", "Level0", "Level12b" and a
  // number too big for int give 0.
  return ec == std::errc() && end == last && n > 0 ? n : 0;
}

void MapLevelNumber::start() {
  engine::GameObject* button = gameObject()->parent();
  level = button ? NumberOf(button->name()) : 0;
  if (level == 0) return;
  if (auto* t = gameObject()->getComponent<engine::Text>()) t->setText(std::to_string(level));
  engine().markDirty();
}
