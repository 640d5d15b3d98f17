#pragma once
// A text of the game's screens that refreshes every frame from what its object's name says it
// shows: moves, score, level, targets, lives, coins, boost counts or the target description.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "level/ModeGame.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

class Counter : public engine::Behaviour {
 public:
  engine::Text* label = nullptr;  // the text it writes (on the same object)
  bool mapdaoju = false;          // boost counts show 0 instead of "+"

  // Reads mapdaoju.
  void readFields(engine::FieldReader& r);
  // Takes the text of its object.
  void awake() override;
  // Writes the text of this frame (made again only when something it is made from changed).
  void update() override;

  // The target description of the current screen.
  std::string GetTarget() const;
  // The text for an object name this frame (empty for a name it does not know).
  std::string TextFor(std::string_view objectName) const;
  // True when the name is one the counter knows.
  static bool Knows(std::string_view objectName);

  // The target description on the map, by target kind (0..4; others give "").
  static std::string MapTargetText(int target);
  // The target description on the game screen, by mode, with the moves left.
  static std::string GameTargetText(ModeGame mode, int movesLeft);
  // The failure text of a level by mode.
  static std::string TargetOverText(ModeGame mode);
  // The text of a boost count.
  static std::string BoostCountText(int count, bool mapdaoju);

 private:
  // What the texts are made from: while it stays the same, so does the text.
  struct Inputs {
    const void* prefs = nullptr;
    uint64_t prefsChanges = 0;
    const void* scene = nullptr;
    const void* level = nullptr;
    ModeGame mode{};
    float moves = 0;
    int score = 0, targets = 0, totalTargets = 0;
    bool mapdaoju = false;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const;
  engine::Color baseColor_{};
  std::string named_;  // the object name `known_` was worked out for
  bool known_ = false;
  bool written_ = false;
  Inputs writtenFrom_;
  std::string writtenText_;
};
