#pragma once
// A sound by name. The clip "newtap" is the file <assets>/sound/newtap.wav; devices load lazily.
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
