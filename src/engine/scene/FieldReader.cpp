/*
 * Turns the settings of one component or behaviour into typed values, found by name in stacked
 * layers of JSON objects. lookup fetches a value, notes it as read and yields the scope of the
 * file it came from, which names that file in errors and resolves object paths. Problems go to the
 * shared report and the caller gets a fallback or nothing. finish must come last, since it reports
 * unread fields and drops the layers.
 */
#include "engine/scene/FieldReader.h"

#include <algorithm>

#include "engine/scene/FieldValues.h"
#include "engine/scene/FileScope.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

// used_ is sized from the member, as the parameter is already moved from; this needs layers_
// declared before used_.
FieldReader::FieldReader(Context& context, GameObject& owner, std::string typeName, std::vector<Layer> layers)
    : context_(&context), owner_(&owner), typeName_(std::move(typeName)), layers_(std::move(layers)),
      used_(layers_.size()) {}

// Does not mark the field as read, so a field only tested here is still reported by finish.
bool FieldReader::has(std::string_view field) const {
  for (const Layer& l : layers_)
    if (l.fields->contains(field)) return true;
  return false;
}

// Searches from the last layer down, so overrides win. For an absent field scope is left
// untouched, so callers start it at null.
const Json* FieldReader::lookup(std::string_view field, const FileScope** scope) {
  for (size_t i = layers_.size(); i-- > 0;) {
    auto it = layers_[i].fields->find(field);
    if (it == layers_[i].fields->end()) continue;
    // An overridden value hides the ones below it: they count as read too.
    for (size_t j = 0; j <= i; ++j) used_[j].emplace_back(field);
    if (scope) *scope = layers_[i].scope;
    return &*it;
  }
  return nullptr;
}

void FieldReader::errorIn(const FileScope* scope, std::string_view field, const std::string& message) {
  std::string file = scope ? scope->file : (layers_.empty() ? "" : layers_.back().scope->file);
  context_->report.add({file, 0, 0, owner_->path(), typeName_ + "." + std::string(field), message});
}

// The second lookup finds the file to name and also marks the field as read.
void FieldReader::error(std::string_view field, const std::string& message) {
  const FileScope* scope = nullptr;
  lookup(field, &scope);
  errorIn(scope, field, message);
}

template <FieldValue T>
T FieldReader::get(std::string_view field, T fallback) {
  const FileScope* scope = nullptr;
  const Json* v = lookup(field, &scope);
  if (!v) return fallback;
  T out{};
  if (decodeValue(*v, out)) return out;
  errorIn(scope, field, "expected " + describeType(static_cast<const T*>(nullptr)) + ", got " + describeJson(*v));
  return fallback;
}

// The body of get is in this file, so a field type without a line here fails to link; the macro
// adds its list form too.
#define PLINKORA_FIELD_TYPE(T) \
  template T FieldReader::get<T>(std::string_view, T); \
  template std::vector<T> FieldReader::get<std::vector<T>>(std::string_view, std::vector<T>);
PLINKORA_FIELD_TYPE(bool)
PLINKORA_FIELD_TYPE(int)
PLINKORA_FIELD_TYPE(float)
PLINKORA_FIELD_TYPE(double)
PLINKORA_FIELD_TYPE(std::string)
PLINKORA_FIELD_TYPE(Vec2)
PLINKORA_FIELD_TYPE(Vec3)
PLINKORA_FIELD_TYPE(Color)
#undef PLINKORA_FIELD_TYPE

std::string FieldReader::sprite(std::string_view field, std::string fallback) {
  std::string name = get<std::string>(field, fallback);
  if (!name.empty() && !context_->types.sprites.contains(name)) {
    error(field, "unknown sprite '" + name + "'");
    return fallback;
  }
  return name;
}

std::vector<std::string> FieldReader::sprites(std::string_view field) {
  std::vector<std::string> names = get<std::vector<std::string>>(field, {});
  // An unknown name is reported but stays in the list.
  for (const std::string& name : names)
    if (!name.empty() && !context_->types.sprites.contains(name)) error(field, "unknown sprite '" + name + "'");
  return names;
}

// The path is resolved in the file that wrote the value, so a template's own paths are looked up
// within that template.
GameObject* FieldReader::resolve(const Json& value, const FileScope* scope, std::string_view field) {
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return nullptr;
  if (!value.is_string()) {
    errorIn(scope, field, "expected an object path, got " + describeJson(value));
    return nullptr;
  }
  const std::string& path = value.get_ref<const std::string&>();
  GameObject* found = scope ? scope->find(path) : nullptr;
  if (!found) errorIn(scope, field, "no object '" + path + "'");
  return found;
}

GameObject* FieldReader::object(std::string_view field) {
  const FileScope* scope = nullptr;
  const Json* v = lookup(field, &scope);
  return v ? resolve(*v, scope, field) : nullptr;
}

std::vector<GameObject*> FieldReader::objects(std::string_view field) {
  const FileScope* scope = nullptr;
  const Json* v = lookup(field, &scope);
  std::vector<GameObject*> out;
  if (!v) return out;
  if (!v->is_array()) {
    errorIn(scope, field, "expected a list of object paths, got " + describeJson(*v));
    return out;
  }
  // Null and empty items are dropped without an error, so the result can be shorter than the list.
  for (const Json& item : *v)
    if (GameObject* o = resolve(item, scope, field)) out.push_back(o);
  return out;
}

Component* FieldReader::componentOf(std::string_view field, TypeId type) {
  GameObject* o = object(field);
  if (!o) return nullptr;
  if (Component* c = o->findComponent(type)) return c;
  const TypeEntry* e = context_->types.components.findType(type);
  if (!e) e = context_->types.behaviours.findType(type);
  error(field, "object '" + o->path() + "' has no " + (e ? e->name : std::string("such component")));
  return nullptr;
}

std::string FieldReader::templatePath(std::string_view field, std::string fallback) {
  std::string path = get<std::string>(field, fallback);
  if (path.empty() || !context_->templates) return path;
  std::string why;
  if (!context_->templates->exists(path, &why)) {
    error(field, why);
    return fallback;
  }
  return path;
}

void FieldReader::each(std::string_view field, const std::function<void(FieldReader&)>& fn) {
  const FileScope* scope = nullptr;
  const Json* v = lookup(field, &scope);
  if (!v) return;
  if (!v->is_array()) {
    errorIn(scope, field, "expected a list, got " + describeJson(*v));
    return;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    // In a type "Shop", the third element of "items" is named "Shop.items[2]", so an error in its
    // "icon" names "Shop.items[2].icon".
    std::string name = typeName_ + "." + std::string(field) + "[" + std::to_string(i) + "]";
    if (!(*v)[i].is_object()) {
      errorIn(scope, field, "element " + std::to_string(i) + ": expected an object, got " + describeJson((*v)[i]));
      continue;
    }
    // The element's reader takes the list's scope, so its paths resolve in the same file.
    FieldReader item(*context_, *owner_, std::move(name), {{&(*v)[i], scope}});
    fn(item);
    item.finish();
  }
}

std::function<void()> FieldReader::handler(std::string_view field, std::string_view argField,
                                           std::string_view targetField) {
  // The three fields are read before the first return, so an argument or target without a handler
  // name is not reported as unknown.
  std::string name = get<std::string>(field, {});
  std::string arg = get<std::string>(argField, {});
  // object gives null for both an absent and a bad target; a grown count tells them apart, so a
  // bad one does not fall back to the owner. An ill-typed argument was counted before this and
  // still binds as "".
  size_t errorsBefore = context_->report.errors().size();
  GameObject* target = object(targetField);
  if (name.empty()) return {};
  if (context_->report.errors().size() != errorsBefore) return {};  // a bad target is already reported
  std::string why;
  auto bound = context_->types.handlers.bind(name, std::move(arg), target ? *target : *owner_, why);
  if (!bound) error(field, why);
  return bound;
}

void FieldReader::badChoice(std::string_view field, const std::string& given, const std::string& options) {
  error(field, "'" + given + "' is not one of " + options);
}

const Json* FieldReader::json(std::string_view field) { return lookup(field); }

// A field unknown in two layers is reported once for each, under that layer's file. Clearing the
// layers makes a second call do nothing.
void FieldReader::finish() {
  for (size_t i = 0; i < layers_.size(); ++i)
    for (auto it = layers_[i].fields->begin(); it != layers_[i].fields->end(); ++it)
      if (std::find(used_[i].begin(), used_[i].end(), it.key()) == used_[i].end())
        errorIn(layers_[i].scope, it.key(), "unknown field");
  for (auto& u : used_) u.clear();
  layers_.clear();
}

}  // namespace engine
