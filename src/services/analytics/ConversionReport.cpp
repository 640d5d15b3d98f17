/*
 * Turns a level number into a six-character event name and sends it with the level as parameter; a
 * configured name of the wrong shape gives way to one built from the level.
 */
#include "services/analytics/ConversionReport.h"

#include <cctype>

#include "level/Settings.h"
#include "services/analytics/AnalyticsReport.h"

namespace {
bool validToken(const std::string& t) {
  if (t.size() != 6) return false;
  // The casts matter because passing a negative char to these calls is undefined.
  for (char c : t)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))) return false;
  return true;
}
}  // namespace

std::string ConversionReport::TokenOf(int level) {
  std::string fallback = "lc" + std::to_string(level);
  fallback.resize(6, '0');
  std::string t = Settings::current().text("conversion_token_" + std::to_string(level), fallback);
  return validToken(t) ? t : fallback;
}

void ConversionReport::TrackLevel(int level) {
  AnalyticsReport::Send("conversion", TokenOf(level), {{"level", std::to_string(level)}});
}
