#pragma once
// Keeps its object across scene loads, once per object name: when a screen brings another copy
// (the same name) while one is kept, the newcomer destroys itself.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class NotUnload : public engine::Behaviour {
 public:
  // The kept copy of each name.
  static inline std::map<std::string, engine::Handle<engine::GameObject>> kept;

  // Becomes the kept copy of its name (surviving loads when it is a root), or destroys itself.
  void awake() override;
  // The kept copy frees its name.
  void onDestroy() override;

  // True when this copy is the one kept.
  bool keeper() const { return keeper_; }

 private:
  bool keeper_ = false;
};
