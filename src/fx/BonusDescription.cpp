/*
 * Keeps a badge picture in step with the amount written in a text. update compares the text with
 * seen_, and on a change ParseAmount reads the number and BandFor turns it into an index into
 * desimages; first_ forces one pass before anything has been seen.
 */
#include "fx/BonusDescription.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

int BonusDescription::BandFor(long long amount) {
  if (amount > 500) return 0;
  if (amount > 250) return 1;
  if (amount >= 1) return 2;
  return -1;
}

bool BonusDescription::ParseAmount(const std::string& text, long long& amount) {
  // Amounts are written as "+300", "300" or "x300"; spaces around are allowed.
  size_t b = text.find_first_not_of(" +x");
  size_t e = text.find_last_not_of(' ');
  if (b == std::string::npos || e < b) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  auto [end, ec] = std::from_chars(first, last, amount);
  // The number must reach the end of the trimmed text, so "300 pts" is refused rather than read as
  // 300; an amount too large for long long fails through ec.
  return ec == std::errc() && end == last;
}

void BonusDescription::readFields(engine::FieldReader& r) {
  desimages = r.sprites("desimages");
  text = r.component<engine::Text>("text");
  image = r.component<engine::Image>("image");
}

void BonusDescription::awake() {
  // Objects set by readFields take precedence.
  if (!text) text = gameObject()->getComponent<engine::Text>();
  if (!image) image = gameObject()->getComponent<engine::Image>();
}

void BonusDescription::update() {
  engine::Text* shown = text.get();
  engine::Image* badge = image.get();
  if (!shown || !badge || (!first_ && shown->text == seen_)) return;
  first_ = false;
  // Stored before parsing, so a text that is no number is tried once, not every update.
  seen_ = shown->text;
  long long amount = 0;
  if (!ParseAmount(seen_, amount)) return;
  int band = BandFor(amount);
  if (band < 0 || size_t(band) >= desimages.size()) return;
  badge->sprite = desimages[size_t(band)];
  engine().markDirty();
}
