/*
 * Each frame compares the chosen InitScript value with the text on show, and touches the label and
 * marks the engine dirty only when they differ.
 */
#include "economy/ProfileCounter.h"

#include "economy/InitScript.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"

void ProfileCounter::readFields(engine::FieldReader& r) {
  what = r.choose<std::string>("what", what, {{"lives", "lives"}, {"coins", "coins"}});
}

void ProfileCounter::update() {
  auto* t = gameObject()->getComponent<engine::Text>();
  if (!t) return;
  // Any value other than "coins" shows the lives.
  int value = what == "coins" ? InitScript::Gems : InitScript::Lifes;
  std::string shown = std::to_string(value);
  if (t->text == shown) return;
  t->setText(shown);
  engine().markDirty();
}
