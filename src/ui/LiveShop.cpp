#include "ui/LiveShop.h"

#include <string>

#include "engine/scene/FieldReader.h"
#include "ui/Dialogs.h"

void LiveShop::readFields(engine::FieldReader& r) { r.read("refillPrice", refillPrice); }

void LiveShop::onEnable() {
  SetChildText(gameObject(), "Image/Refill/Price", std::to_string(refillPrice));
}
