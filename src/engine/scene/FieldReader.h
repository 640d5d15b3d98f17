#pragma once
// How a component or behaviour reads its settings from a scene or template file.
//
// Every accessor takes the field name and either returns the value or, when the field is absent,
// the default. A value of the wrong type, an unknown sprite, a path to no object or a missing
// template is reported (file, object path, "Type.field") and the default is returned, so loading
// goes on and every problem of a file is listed at once. Fields nobody read are reported as unknown
// when reading ends. Object paths are written relative to the file (see FileScope.h).
//
// Value types: bool, int, float, double, std::string, Vec2 ([x, y]), Vec3 ([x, y] or [x, y, z]),
// Color ("#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1), and std::vector of any of them.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TypeId.h"

namespace engine {

struct FileScope;
struct SceneTypes;
class LoadReport;
class TemplateLibrary;

template <class T>
struct IsFieldScalar
    : std::bool_constant<std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
                         std::is_same_v<T, Vec3> || std::is_same_v<T, Color>> {};
template <class T>
struct IsFieldValue : IsFieldScalar<T> {};
template <class T>
struct IsFieldValue<std::vector<T>> : IsFieldScalar<T> {};
// The types a field can hold.
template <class T>
concept FieldValue = IsFieldValue<T>::value;

class FieldReader {
 public:
  // One set of field values and the file they were written in; later layers override earlier
  // ones (a template instance overriding the template's own values).
  struct Layer {
    const nlohmann::json* fields;  // a JSON object
    const FileScope* scope;
  };
  // What every reader of one load shares.
  struct Context {
    const SceneTypes& types;
    TemplateLibrary* templates;  // null: template paths are not checked
    LoadReport& report;
  };

  FieldReader(Context& context, GameObject& owner, std::string typeName, std::vector<Layer> layers);
  FieldReader(FieldReader&&) = default;

  // The object whose component or behaviour is being read.
  GameObject& owner() const { return *owner_; }
  // True when the field is given.
  bool has(std::string_view field) const;

  // The value of the field, or the fallback when it is absent or ill-typed.
  template <FieldValue T>
  T get(std::string_view field, T fallback);
  // Reads the field into the member when given; the member's current value is the default.
  template <FieldValue T>
  void read(std::string_view field, T& member) {
    member = get<T>(field, std::move(member));
  }

  // One of a set of named values (an enum written as its name), or the fallback.
  template <class E>
  E choose(std::string_view field, E fallback, std::initializer_list<std::pair<std::string_view, E>> options) {
    std::string given = get<std::string>(field, {});
    if (given.empty()) return fallback;
    std::string names;
    for (auto& [name, value] : options) {
      if (name == given) return value;
      names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    badChoice(field, given, names);
    return fallback;
  }

  // A sprite name (checked against the sprite list); "" means no sprite.
  std::string sprite(std::string_view field, std::string fallback = {});
  // A list of sprite names, each checked.
  std::vector<std::string> sprites(std::string_view field);
  // The object at the path the field gives; null when absent or "" (an error when no such object).
  GameObject* object(std::string_view field);
  // The objects at a list of paths (objects not found are reported and left out).
  std::vector<GameObject*> objects(std::string_view field);
  // The T (a registered component or behaviour) on the object the field names, or null; an object
  // without one is an error.
  template <class T>
  T* component(std::string_view field) {
    return static_cast<T*>(componentOf(field, typeIdOf<T>()));
  }
  // A template path ("Prefabs/TargetStar"), checked to exist; "" means none.
  std::string templatePath(std::string_view field, std::string fallback = {});
  // Calls fn with a reader for each element of a list of field sets ({"count": 3, "icon": "x"}).
  void each(std::string_view field, const std::function<void(FieldReader&)>& fn);
  // The button handler the field names, bound to its argument (argField, a string) and its start
  // object (targetField, an object path; absent: the owner). Empty when no handler is given.
  std::function<void()> handler(std::string_view field, std::string_view argField, std::string_view targetField);
  // The raw JSON value of the field, or null; for settings with a shape of their own.
  const nlohmann::json* json(std::string_view field);

  // Reports a problem with one field.
  void error(std::string_view field, const std::string& message);
  // Reports every field given but never read; called once reading is over.
  void finish();

 private:
  const nlohmann::json* lookup(std::string_view field, const FileScope** scope = nullptr);
  void errorIn(const FileScope* scope, std::string_view field, const std::string& message);
  GameObject* resolve(const nlohmann::json& value, const FileScope* scope, std::string_view field);
  void badChoice(std::string_view field, const std::string& given, const std::string& options);
  Component* componentOf(std::string_view field, TypeId type);

  Context* context_;
  GameObject* owner_;
  std::string typeName_;
  std::vector<Layer> layers_;
  std::vector<std::vector<std::string>> used_;  // per layer
};

}  // namespace engine
