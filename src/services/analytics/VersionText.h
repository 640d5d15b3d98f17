#pragma once
// Version texts ("3.10", "1.0.2") compared part by part as whole numbers: "3.10" is above "3.1",
// a missing part counts as 0 ("3.1" equals "3.1.0"); a part that is not a number ends the text there.
#include <string_view>

// Negative, 0 or positive as a is below, equal to or above b.
int CompareVersions(std::string_view a, std::string_view b);
