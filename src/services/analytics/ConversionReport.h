#pragma once
// The conversion-tracking service: one conversion event per milestone level, named by its token.
// The tokens are settings ("conversion_token_" + level, six lower-case letters and digits), with a
// default made from the level where none is set.
#include <string>

class ConversionReport {
 public:
  // The token of a milestone level.
  static std::string TokenOf(int level);
  // Sends the conversion of a milestone level.
  static void TrackLevel(int level);
};
