/*
 * Compares the shared balance with the last one written and rebuilds the text only when they
 * differ.
 */
#include "ui/bonus/YouHave.h"

#include <string>

#include "economy/InitScript.h"
#include "engine/ui/Text.h"

void YouHave::update() {
  if (shown_ == InitScript::Gems) return;
  shown_ = InitScript::Gems;
  if (auto* t = gameObject()->getComponent<engine::Text>()) t->setText("You have " + std::to_string(shown_) + " coins");
}
