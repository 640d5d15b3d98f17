#pragma once
// Generation-checked references to engine objects (scene objects and their components).
// A handle reads as null once its object has been removed at the end of a frame, even if the
// slot has since been reused, so "skip a ball that has disappeared" is a single test.
#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Slot table mapping (index, generation) to live objects.
class ObjectRegistry {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
  };

  // Gives the object a fresh id.
  Id add(Object* object);
  // Frees the slot; every handle to it reads as null from now on.
  void remove(Id id);
  // The live object for an id, or null.
  Object* find(Id id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  // Number of live objects.
  size_t size() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

// Base of everything a handle can name.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // The id this object is registered under (generation 0 while unregistered).
  ObjectRegistry::Id objectId() const { return id_; }
  // The registry that owns the id, or null.
  ObjectRegistry* registry() const { return registry_; }

 protected:
  // Registers the object; called once by its creator.
  void registerIn(ObjectRegistry& registry);

 private:
  ObjectRegistry* registry_ = nullptr;
  ObjectRegistry::Id id_{};
};

// Typed, copyable, generation-checked reference. Null after the object is removed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // A handle to a live object (or null for nullptr).
  Handle(T* object) {
    if (object && object->registry()) {
      registry_ = object->registry();
      id_ = object->objectId();
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : registry_(other.registryRaw()), id_(other.idRaw()) {
    static_assert(std::is_base_of_v<T, U>, "handle conversion only to a base");
  }

  // The object, or null once it is gone.
  T* get() const { return registry_ ? static_cast<T*>(registry_->find(id_)) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True when both name the same slot and generation.
  bool operator==(const Handle& o) const {
    return registry_ == o.registry_ && id_.index == o.id_.index && id_.generation == o.id_.generation;
  }

  ObjectRegistry* registryRaw() const { return registry_; }
  ObjectRegistry::Id idRaw() const { return id_; }

 private:
  ObjectRegistry* registry_ = nullptr;
  ObjectRegistry::Id id_{};
};

}  // namespace engine
