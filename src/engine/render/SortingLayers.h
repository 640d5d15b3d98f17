#pragma once
// Sorting layers: an ordered list of names; renderers on a later layer draw over earlier ones.
// The game's layers are "Default", "Ball", "UI layer", "New Layer 1"; more can be added.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // The game's layers in drawing order.
  SortingLayers();
  // Replaces the list (drawing order = list order).
  void set(std::vector<std::string> names) { names_ = std::move(names); }
  // Appends a layer drawn over every existing one; returns its index (or the existing index).
  int add(std::string name);
  // Drawing index of a layer; unknown names draw as "Default" (index of "Default", else 0).
  int indexOf(std::string_view name) const;
  // True when the name is a layer.
  bool contains(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
