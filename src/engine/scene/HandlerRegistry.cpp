/*
 * Keeps named handlers in a list and turns a name, argument and start object into a function for a
 * button. bind searches the start object and its parents for the handler's type once to report
 * errors early, and the function it returns repeats that search when called, since the objects may
 * have changed.
 */
#include "engine/scene/HandlerRegistry.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The first component of the exact type on the object or its nearest parent.
Component* findUp(GameObject* object, TypeId type) {
  for (GameObject* o = object; o; o = o->parent())
    if (Component* c = o->findComponent(type)) return c;
  return nullptr;
}

// For messages only: "AnimationManager.Play" gives "AnimationManager", while the search itself
// goes by type.
std::string className(const std::string& handler) {
  size_t dot = handler.find('.');
  return dot == std::string::npos ? handler : handler.substr(0, dot);
}

}  // namespace

void HandlerRegistry::addFree(std::string name, std::function<void(GameObject&, const std::string&)> fn) {
  insert(std::move(name), nullptr,
         [fn = std::move(fn)](Component*, GameObject& start, const std::string& arg) { fn(start, arg); });
}

void HandlerRegistry::insert(std::string name, TypeId type, Call call) {
  for (Entry& e : entries_)
    if (e.name == name) {
      Log::warning("button handler '" + name + "' registered twice; the later one is used");
      // Replacing in place keeps names unique; functions bound earlier hold a copy of the old
      // call.
      e = {std::move(name), type, std::move(call)};
      return;
    }
  entries_.push_back({std::move(name), type, std::move(call)});
}

const HandlerRegistry::Entry* HandlerRegistry::find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::function<void()> HandlerRegistry::bind(const std::string& name, std::string arg, GameObject& start,
                                            std::string& why) const {
  const Entry* e = find(name);
  if (!e) {
    why = "unknown handler '" + name + "'";
    return {};
  }
  if (e->type && !findUp(&start, e->type)) {
    why = "handler '" + name + "': no " + className(name) + " on '" + start.path() + "' or its parents";
    return {};
  }
  Handle<GameObject> from(&start);
  // Captures copies rather than the entry, as a later registration can move or replace the
  // elements of entries_. The start object is held by a handle, and a null one makes the click do
  // nothing.
  return [from, type = e->type, call = e->call, name, arg = std::move(arg)] {
    GameObject* o = from.get();
    if (!o) return;
    Component* c = type ? findUp(o, type) : nullptr;
    if (type && !c) {
      Log::warning("button handler '" + name + "' found no " + className(name) + " on '" + o->path() + "'");
      return;
    }
    call(c, *o, arg);
  };
}

}  // namespace engine
