#pragma once
// Tags as small numbers: every distinct tag text an engine meets gets one id, so code that sorts
// objects by tag every frame can look the tag up by number instead of comparing texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TagTable {
 public:
  // The id of "Untagged", the tag of every new object.
  static constexpr uint32_t kUntagged = 0;

  TagTable();
  // The id of the text, handed out on first sight (ids count up from 0 with no gaps).
  uint32_t intern(std::string_view tag);
  // The id of a text met before; false for a text never met.
  bool find(std::string_view tag, uint32_t& id) const;
  // How many ids were handed out.
  uint32_t size() const { return static_cast<uint32_t>(texts_.size()); }
  // The text of an id handed out before.
  const std::string& text(uint32_t id) const { return texts_.at(id); }

 private:
  std::unordered_map<std::string, uint32_t> ids_;
  std::vector<std::string> texts_;
};

}  // namespace engine
