/*
 * Takes the first environment variable that is set and not empty, and keeps its leading letters in
 * lower case as the language code.
 */
#include "platform/share/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

std::string LanguageOfLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Three letters pass too, so "fil_PH" gives "fil".
  if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "en";
  return code;
}

std::string SystemLanguage() {
  for (const char* name : {"PLINKORA_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return LanguageOfLocale(v);
  return "en";
}
