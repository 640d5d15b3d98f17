#pragma once
// The game's behaviours by the name scene files give them.
//
// How a behaviour joins the data (every game behaviour follows this):
//
//   // board/BallCreator.h
//   class BallCreator : public engine::Behaviour {
//    public:
//     // Reads the settings scene files give this behaviour; member initialisers are the defaults.
//     void readFields(engine::FieldReader& r);
//     float cuowei = 0.5f;
//     engine::GameObject* TopBorder = nullptr;
//     std::vector<std::string> ballSprites;
//   };
//
//   // board/BallCreator.cpp
//   void BallCreator::readFields(engine::FieldReader& r) {
//     r.read("cuowei", cuowei);                  // absent: keeps 0.5f; "abc": error naming the field
//     TopBorder = r.object("TopBorder");         // a path in the same file; missing object: error
//     ballSprites = r.sprites("ballSprites");    // each name checked against the sprite list
//   }
//
//   // board/BoardTypes.cpp: one registration function per subsystem, one line per behaviour
//   void registerBoardTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
//     behaviours.add<BallCreator>("BallCreator");
//     handlers.add("BallCreator.Restart", &BallCreator::Restart);
//   }
//
// The game's registerGameTypes (engine/scene/GameTypes.h) calls each subsystem's function. There
// is no self-registration through static objects: those are dropped when nothing else in their
// file is linked from a static library, and an explicit list keeps the order visible.
//
// readFields runs after the whole file has been built (every object and component exists) and
// before any awake. Read every field unconditionally: fields left unread are reported as unknown.
// A behaviour without readFields takes no fields.
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeTable.h"

namespace engine {

class BehaviourRegistry : public TypeTable {
 public:
  using TypeTable::add;
  // Registers behaviour T under the name; its member readFields(FieldReader&), when it has one,
  // reads its fields.
  template <class T>
  void add(std::string name) {
    static_assert(std::is_base_of_v<Behaviour, T>, "behaviours derive from engine::Behaviour");
    if constexpr (requires(T& t, FieldReader& r) { t.readFields(r); }) {
      TypeTable::add<T>(std::move(name), [](T& t, FieldReader& r) { t.readFields(r); });
    } else {
      TypeTable::add<T>(std::move(name), nullptr);
    }
  }
};

}  // namespace engine
