#pragma once
// A table of types that scene files may attach to objects by name: how to add one to an object and
// how it reads its settings. Engine components (ComponentRegistry) and the game's behaviours
// (BehaviourRegistry) are both kept in one of these.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeId.h"

namespace engine {

class FieldReader;

// One registered type.
struct TypeEntry {
  std::string name;
  TypeId type = nullptr;
  std::function<Component*(GameObject&)> create;
  std::function<void(Component&, FieldReader&)> read;  // may be empty: the type has no settings
};

class TypeTable {
 public:
  // Registers T under the name; read fills a fresh T from its settings (null: no settings).
  // A second registration of the same name replaces the first.
  template <class T>
  void add(std::string name, void (*read)(T&, FieldReader&)) {
    TypeEntry e{std::move(name), typeIdOf<T>(), [](GameObject& o) -> Component* { return o.addComponent<T>(); }, {}};
    if (read) e.read = [read](Component& c, FieldReader& r) { read(static_cast<T&>(c), r); };
    insert(std::move(e));
  }
  // The entry of a name, or null.
  const TypeEntry* find(std::string_view name) const;
  // The entry of an exact type, or null.
  const TypeEntry* findType(TypeId type) const;
  // Every registered name, in registration order.
  std::vector<std::string> names() const;

 protected:
  void insert(TypeEntry entry);

 private:
  std::vector<TypeEntry> entries_;
};

// Engine components a scene file can list under "components" (SpriteRenderer, Image, Button, ...).
class ComponentRegistry : public TypeTable {};

}  // namespace engine
