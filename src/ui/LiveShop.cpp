/*
 * Brings the price, hint and refill button up to date each time the shop is enabled, from the life
 * count at that moment.
 */
#include "ui/LiveShop.h"

#include <string>

#include "economy/InitScript.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldReader.h"
#include "ui/Dialogs.h"

void LiveShop::readFields(engine::FieldReader& r) { r.read("refillPrice", refillPrice); }

void LiveShop::onEnable() {
  SetChildText(gameObject(), "Image/Refill/Price", std::to_string(refillPrice));
  // A count above the cap also reads as full.
  const bool full = InitScript::Lifes >= InitScript::CapOfLife;
  SetChildText(gameObject(), "Image/Hint", full ? "Your lives are full." : "Refill every life now.");
  if (engine::GameObject* refill = gameObject()->find("Image/Refill")) refill->setActive(!full);
}
