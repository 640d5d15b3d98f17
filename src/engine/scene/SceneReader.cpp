/*
 * Builds object trees from JSON in two passes. buildObject creates an object, attaches its
 * components and recurses into its children; a node with a "template" key goes through buildCopy
 * and expand, which come back to buildObject with the template's root node. attach queues each
 * component in pending_ together with its layers of settings, and resolve later hands them to the
 * type's reader. Queued entries point into the JSON documents and into scopes_, so both must
 * outlive resolve. Errors go to the report while building carries on with the next part.
 */
#include "engine/scene/SceneReader.h"

#include <algorithm>
#include <optional>

#include "engine/scene/FieldValues.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 64;  // objects and template copies nested deeper are refused

// One static instance, because attach stores a pointer to it that is still used in resolve.
const Json& emptyObject() {
  static const Json kEmpty = Json::object();
  return kEmpty;
}

// The path of an object below an anchor ("" for the anchor itself), or nothing when it is not below.
std::optional<std::string> pathBelow(const GameObject* object, const GameObject* anchor) {
  std::vector<const std::string*> names;
  const GameObject* o = object;
  // Walks up from the object, so names are collected from the innermost outwards and joined in
  // reverse below. For an object Glow in Body under the anchor, the names are Glow, Body and the
  // result is "Body/Glow".
  for (; o && o != anchor; o = o->parent()) names.push_back(&o->name());
  // Passing the topmost object without meeting the anchor leaves o null, which means the object is
  // not below it.
  if (o != anchor) return std::nullopt;
  std::string path;
  for (size_t i = names.size(); i-- > 0;) {
    if (!path.empty()) path += "/";
    path += *names[i];
  }
  return path;
}

// Names an object in messages before it exists, when it has no path() of its own yet.
std::string childPath(const GameObject* parent, const std::string& name) {
  return parent ? parent->path() + "/" + name : name;
}

bool isOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

const Json* documentObjects(const Json& document, const std::string& file, LoadReport& report) {
  if (!document.is_object()) {
    report.add({file, 0, 0, "", "", "expected {\"objects\": [...]}, got " + describeJson(document)});
    return nullptr;
  }
  // An unknown key is reported but does not stop the load, so the objects are still built and
  // checked.
  for (auto it = document.begin(); it != document.end(); ++it)
    if (it.key() != "objects") report.add({file, 0, 0, "", it.key(), "unknown key"});
  auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) {
    report.add({file, 0, 0, "", "objects", "expected a list of objects"});
    return nullptr;
  }
  return &*objects;
}

SceneReader::SceneReader(Engine& engine, const SceneTypes& types, TemplateLibrary* templates, LoadReport& report)
    : engine_(engine), types_(types), templates_(templates), report_(report), context_{types, templates, report} {}

// The returned reference is kept by pending layers and overrides. scopes_ is a deque because
// adding at its end leaves references to earlier elements valid; a vector could move them.
FileScope& SceneReader::newScope(const std::string& file) {
  scopes_.emplace_back();
  scopes_.back().file = file;
  return scopes_.back();
}

void SceneReader::error(const FileScope& scope, const std::string& object, const std::string& field,
                        const std::string& message) {
  report_.add({scope.file, 0, 0, object, field, message});
}

void SceneReader::buildScene(const Json& document, const std::string& file) {
  FileScope& scope = newScope(file);
  const Json* objects = documentObjects(document, file, report_);
  if (!objects) return;
  // A node that fails gives null and is skipped, and the rest are still built. Roots are stored
  // twice: per file in the scope, and in roots_ for callers such as checkFile.
  for (const Json& node : *objects)
    if (GameObject* o = buildObject(node, nullptr, scope, 0, nullptr)) {
      scope.roots.push_back(o);
      roots_.push_back(o);
    }
}

GameObject* SceneReader::buildTemplate(const std::string& path, GameObject* parent) {
  // No file surrounds this copy, so a scope for the template's own file stands in as the place to
  // report errors of the expansion.
  FileScope& caller = newScope(templates_ ? templates_->fileOf(path) : path);
  GameObject* root = expand(path, parent, caller, "", 0, nullptr);
  if (root) roots_.push_back(root);
  return root;
}

GameObject* SceneReader::expand(const std::string& path, GameObject* parent, const FileScope& from,
                                const std::string& where, int depth, const std::string* nameOverride) {
  if (!templates_) {
    error(from, where, "template", "template copies are not available here");
    return nullptr;
  }
  // templateStack_ holds the templates being expanded right now, so finding the path there means a
  // cycle: A holding B holding A is reported as "A -> B -> A". Two copies of one template side by
  // side are fine, since each path is popped when its copy is done.
  if (std::find(templateStack_.begin(), templateStack_.end(), path) != templateStack_.end()) {
    std::string chain;
    for (const std::string& p : templateStack_) chain += p + " -> ";
    error(from, where, "template", "template '" + path + "' contains itself: " + chain + path);
    return nullptr;
  }
  std::string file, why;
  const Json* rootNode = templates_->rootNode(path, report_, &file, &why);
  if (!rootNode) {
    error(from, where, "template", why);
    return nullptr;
  }
  templateStack_.push_back(path);
  // Each copy gets a scope of its own, even of the same file, because templateRoot differs from
  // copy to copy.
  FileScope& scope = newScope(file);
  // Expansion counts as a level too, so chains of templates also run into kMaxDepth.
  GameObject* root = buildObject(*rootNode, parent, scope, depth + 1, nameOverride);
  // Known only after the tree is built, yet in time for resolve, which reads the settings that
  // refer to this scope.
  scope.templateRoot = root;
  templateStack_.pop_back();
  return root;
}

GameObject* SceneReader::buildObject(const Json& node, GameObject* parent, FileScope& scope, int depth,
                                     const std::string* nameOverride) {
  // Until the object is created, errors name its parent.
  std::string where = parent ? parent->path() : "";
  if (!node.is_object()) {
    error(scope, where, "", "expected an object, got " + describeJson(node));
    return nullptr;
  }
  // Depth 64 is still built and 65 is refused, which bounds the recursion.
  if (depth > kMaxDepth) {
    error(scope, where, "", "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    return nullptr;
  }
  // A template's root may itself be a copy. No object is created on this level then, so the
  // overrides of the outer and the inner copy both wait for an anchor and get the same root.
  if (node.contains("template")) return buildCopy(node, parent, scope, depth, nameOverride);

  std::string name = "GameObject";
  if (auto it = node.find("name"); it != node.end()) {
    if (it->is_string()) name = it->get<std::string>();
    else error(scope, childPath(parent, name), "name", "expected a string, got " + describeJson(*it));
  }
  // The name given by a copy wins over the one in the template.
  if (nameOverride) name = *nameOverride;
  // Must come before any attach or child: overrides get their anchor from this object, and attach
  // skips those without one.
  GameObject* o = engine_.createObject(name, parent);
  // The first object made after a copy's overrides were pushed is that copy's root.
  for (Override& ov : overrides_)
    if (!ov.anchor) ov.anchor = o;
  std::string path = o->path();

  for (auto it = node.begin(); it != node.end(); ++it)
    if (!isOneOf(it.key(), {"name", "tag", "layer", "active", "transform", "rect", "components", "behaviours",
                            "children"}))
      error(scope, path, it.key(), "unknown key");
  if (auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) error(scope, path, "active", "expected a boolean, got " + describeJson(*it));
    else if (!it->get<bool>()) o->setActive(false);
  }
  if (auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string()) error(scope, path, "tag", "expected a string, got " + describeJson(*it));
    else o->setTag(it->get<std::string>());
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // Starts out of range, so only a decoded number from 0 to 31 can pass.
    int layer = -1;
    if (!decodeValue(*it, layer) || layer < 0 || layer > 31)
      error(scope, path, "layer",
            "expected a layer number 0..31, got " + (it->is_number() ? it->dump() : describeJson(*it)));
    else o->setLayer(layer);
  }
  // Applied at once, not in resolve, so that buildCopy can set the copy's own position, rotation
  // and scale over it afterwards.
  if (auto it = node.find("transform"); it != node.end()) readTransform(*it, *o, scope);
  if (auto it = node.find("rect"); it != node.end()) {
    // "rect" is shorthand for the component named RectTransform. It takes the same way through
    // attach, so its settings wait for resolve and a copy can override them by that type name.
    const TypeEntry* rect = types_.components.find("RectTransform");
    if (!rect) error(scope, path, "rect", "rect transforms are not available");
    else if (!it->is_object()) error(scope, path, "rect", "expected an object, got " + describeJson(*it));
    else attach(*rect, &*it, *o, scope);
  }
  if (auto it = node.find("components"); it != node.end()) attachAll(*it, "components", types_.components, *o, scope);
  if (auto it = node.find("behaviours"); it != node.end()) attachAll(*it, "behaviours", types_.behaviours, *o, scope);
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      error(scope, path, "children", "expected a list of objects, got " + describeJson(*it));
    } else {
      // A child that fails has already been reported, so its null result is dropped and the parent
      // stays.
      for (const Json& child : *it) buildObject(child, o, scope, depth + 1, nullptr);
    }
  }
  return o;
}

GameObject* SceneReader::buildCopy(const Json& node, GameObject* parent, FileScope& scope, int depth,
                                   const std::string* nameOverride) {
  const Json& t = node["template"];
  std::string name;
  // An empty or missing name leaves name empty, and the template's own name is then used.
  if (auto it = node.find("name"); it != node.end()) {
    if (it->is_string()) name = it->get<std::string>();
    else error(scope, childPath(parent, "?"), "name", "expected a string, got " + describeJson(*it));
  }
  if (nameOverride) name = *nameOverride;
  if (!t.is_string() || t.get_ref<const std::string&>().empty()) {
    error(scope, childPath(parent, name.empty() ? "?" : name), "template",
          "expected a template path, got " + describeJson(t));
    return nullptr;
  }
  std::string path = t.get<std::string>();
  // Until the copy exists, it is named by its name or by the last part of the template path.
  std::string where = childPath(parent, name.empty() ? path.substr(path.rfind('/') + 1) : name);
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!isOneOf(it.key(), {"template", "name", "position", "rotation", "scale", "active", "fields"}))
      error(scope, where, it.key(), "unknown key");

  // overrides_ works as a stack: this copy's entries start at mark, and copies nested in the
  // template push theirs above and take them off again. With 2 entries from outer copies, mark is
  // 2 and the resize below returns to those 2.
  size_t mark = overrides_.size();
  if (auto it = node.find("fields"); it != node.end()) {
    if (!it->is_object()) error(scope, where, "fields", "expected an object, got " + describeJson(*it));
    else pushOverrides(*it, scope, where);
  }
  // Overrides have to be pushed before this call, because attach matches them while the template
  // is being built.
  GameObject* root = expand(path, parent, scope, where, depth, name.empty() ? nullptr : &name);
  if (root) {
    // attach sets matched in the first pass, so what is still unmatched here names a wrong path or
    // type. Skipped when the expansion failed, as there was nothing complete to match.
    for (size_t i = mark; i < overrides_.size(); ++i)
      if (!overrides_[i].matched)
        error(scope, root->path(), "fields",
              "'" + overrides_[i].key + "' matches no " + overrides_[i].type + " in template '" + path + "'");
  }
  overrides_.resize(mark);
  if (!root) return nullptr;

  // Starts from the template's value, so a copy without "position" stays where the template puts
  // it.
  Vec3 position = root->localPosition();
  if (auto it = node.find("position"); it != node.end() && !decodeValue(*it, position))
    error(scope, root->path(), "position", "expected [x, y] or [x, y, z], got " + describeJson(*it));
  root->setLocalPosition(position);
  float rotation = root->localRotation();
  if (auto it = node.find("rotation"); it != node.end() && !decodeValue(*it, rotation))
    error(scope, root->path(), "rotation", "expected a number, got " + describeJson(*it));
  root->setLocalRotation(rotation);
  if (auto it = node.find("scale"); it != node.end()) {
    // Two numbers leave z at 1: [2, 3] gives (2, 3, 1). A bad value leaves the template's scale
    // alone.
    Vec3 scale{1, 1, 1};
    if (!decodeValue(*it, scale)) error(scope, root->path(), "scale", "expected [x, y] or [x, y, z], got " + describeJson(*it));
    else root->setLocalScale({scale.x, scale.y, it->size() == 2 ? 1.0f : scale.z});
  }
  if (auto it = node.find("active"); it != node.end()) {
    // Unlike in buildObject, true is applied as well, so a copy can switch on a root that its
    // template made inactive.
    if (!it->is_boolean()) error(scope, root->path(), "active", "expected a boolean, got " + describeJson(*it));
    else root->setActive(it->get<bool>());
  }
  return root;
}

void SceneReader::pushOverrides(const Json& fields, const FileScope& scope, const std::string& where) {
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (!it->is_object()) {
      error(scope, where, "fields." + key, "expected an object of field values, got " + describeJson(*it));
      continue;
    }
    // Split at the last colon: "Glow:SpriteRenderer" gives path "Glow" and type "SpriteRenderer",
    // while "SmoothMove" has no colon and means the copy's root.
    size_t colon = key.rfind(':');
    Override ov;
    ov.path = colon == std::string::npos ? "" : key.substr(0, colon);
    ov.type = colon == std::string::npos ? key : key.substr(colon + 1);
    ov.fields = &*it;
    // The scope of the file that writes the override, not the template's, goes along with the
    // values.
    ov.scope = &scope;
    ov.key = key;
    overrides_.push_back(std::move(ov));
  }
}

void SceneReader::readTransform(const Json& value, GameObject& object, const FileScope& scope) {
  if (!value.is_object()) {
    error(scope, object.path(), "transform", "expected an object, got " + describeJson(value));
    return;
  }
  // A single layer, since "fields" of a copy reach components and behaviours but not the
  // transform.
  FieldReader r(context_, object, "transform", {{&value, &scope}});
  object.setLocalPosition(r.get<Vec3>("position", object.localPosition()));
  object.setLocalRotation(r.get<float>("rotation", object.localRotation()));
  if (const Json* s = r.json("scale")) {
    Vec3 scale{1, 1, 1};
    if (!decodeValue(*s, scale)) r.error("scale", "expected [x, y] or [x, y, z], got " + describeJson(*s));
    else object.setLocalScale({scale.x, scale.y, s->size() == 2 ? 1.0f : scale.z});
  }
  r.finish();
}

void SceneReader::attachAll(const Json& list, const char* key, const TypeTable& table, GameObject& object,
                            const FileScope& scope) {
  if (!list.is_array()) {
    error(scope, object.path(), key, "expected a list, got " + describeJson(list));
    return;
  }
  // The table's address tells which list is being read; it only affects the wording of errors.
  bool behaviours = &table == &types_.behaviours;
  for (const Json& item : list) {
    // Exactly one key per item, the type name; two types in one object are refused as a whole.
    if (!item.is_object() || item.size() != 1) {
      error(scope, object.path(), key, "expected {\"Type\": {settings}}, got " + describeJson(item));
      continue;
    }
    const std::string& name = item.begin().key();
    const Json& fields = item.begin().value();
    const TypeEntry* entry = table.find(name);
    if (!entry) {
      // A name missing here is looked up in the other table, so a SpriteRenderer listed under
      // "behaviours" gets a hint to move it to "components".
      const TypeTable& other = behaviours ? static_cast<const TypeTable&>(types_.components) : types_.behaviours;
      std::string hint = other.find(name) ? std::string(": it is ") + (behaviours ? "a component" : "a behaviour") +
                                                ", list it under \"" + (behaviours ? "components" : "behaviours") + "\""
                                          : "";
      error(scope, object.path(), name, std::string("unknown ") + (behaviours ? "behaviour" : "component") + hint);
      continue;
    }
    // null is allowed and means no settings, as in {"Camera": null}.
    if (!fields.is_object() && !fields.is_null()) {
      error(scope, object.path(), name, "expected an object of settings, got " + describeJson(fields));
      continue;
    }
    attach(*entry, fields.is_null() ? nullptr : &fields, object, scope);
  }
}

void SceneReader::attach(const TypeEntry& entry, const Json* fields, GameObject& object, const FileScope& scope) {
  // Created now but configured in resolve, so settings can refer to objects that come later in the
  // document.
  Component* c = entry.create(object);
  Pending p{Handle<Component>(c), Handle<GameObject>(&object), &entry, {{fields ? fields : &emptyObject(), &scope}}};
  // Outer copies push their overrides before inner ones, so going backwards puts the object's own
  // settings first, then the innermost copy's, and the outermost copy's last. Keep this order, as
  // it carries the precedence.
  for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it) {
    if (!it->anchor || it->type != entry.name) continue;
    std::optional<std::string> below = pathBelow(&object, it->anchor);
    // The path has to match exactly. A match is not used up: two components of the same type on
    // the object both receive the override.
    if (!below || *below != it->path) continue;
    p.layers.push_back({it->fields, it->scope});
    it->matched = true;
  }
  pending_.push_back(std::move(p));
}

void SceneReader::resolve() {
  std::vector<Pending> pending;
  // Swapping empties pending_ first, so a later call does not read the same settings again and the
  // loop is untouched by anything queued meanwhile.
  pending.swap(pending_);
  for (Pending& p : pending) {
    Component* c = p.component.get();
    GameObject* o = p.owner.get();
    // The entries hold handles, so a component or owner that is gone by now is passed over.
    if (!c || !o) continue;
    FieldReader r(context_, *o, p.entry->name, std::move(p.layers));
    // A type may have no reader; finish still runs for it.
    if (p.entry->read) p.entry->read(*c, r);
    r.finish();
  }
}

}  // namespace engine
