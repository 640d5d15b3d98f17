#pragma once
// The device's system language as a two-letter code ("en", "fr", "zh", ...).
#include <string>

// From LC_ALL, LC_MESSAGES or LANG (the first set), as "fr" from "fr_FR.UTF-8"; "en" when none
// says ("C" and "POSIX" included). PLINKORA_LANGUAGE, when set, wins.
std::string SystemLanguage();
// The same reading of one locale text.
std::string LanguageOfLocale(const std::string& locale);
