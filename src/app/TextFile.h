#pragma once
// Writing a whole text file the safe way: to a temporary name beside it, flushed, then renamed over
// the old file, so a reader never sees half of it.
#include <string>

// Writes text to path; false with the reason.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
