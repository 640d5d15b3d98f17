#pragma once
// The update prompt's title and buttons in the device's language.
#include <string>

struct UpdateTexts {
  std::string title, update, later;
};

// The texts for a two-letter language code (any Chinese variant reads "zh"); English for the rest.
UpdateTexts UpdateTextsFor(const std::string& language);
