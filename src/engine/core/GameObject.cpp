/*
 * Implements an owned tree of objects: a parent's list owns each child and a scene's list owns
 * each root, so moving an object means moving its unique_ptr between lists. Only local transforms
 * are stored; world values are computed by walking up the parents, and stamps let readers notice a
 * change. The active state works the other way, cached in each object and pushed down the tree
 * when it changes. Edits also notify the engine or raise the parent's change counter, so cached
 * readings can be refreshed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
  registerIn(engine.registry());
  engine.nameAdded(this);
}

GameObject::~GameObject() {
  engine_->nameRemoved(this);
  if (tagId_ != TagTable::kUntagged) engine_->tagRemoved(this);
  // Children first, then components (each told it is leaving).
  children_.clear();
  // Every component hears onDetach before any is freed, so a hook can still reach its siblings.
  // The base destructor unregisters this object last.
  for (auto& c : components_) c->onDetach();
  components_.clear();
}

void GameObject::setName(std::string name) {
  // Must run while name_ still holds the old text, and nameAdded only once the new one is in
  // place.
  engine_->nameRemoved(this);
  name_ = std::move(name);
  engine_->nameAdded(this);
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent only when it is placed in a scene.
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : scene() != nullptr);
  engine_->markDirty();
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result here means nothing below changes either, so the walk stops.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Indexing with size() read again each turn stays valid if a hook adds a component, where
  // iterators would not.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->onActiveChanged(now);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->updateActiveInHierarchy(now);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && (newParent || scene_)) return;
  // Refuses a move under itself or its own descendant, which would make a cycle of owners.
  if (newParent && (newParent == this || newParent->isChildOf(this))) return;
  // The world pose has to be read before parent_ changes, since it is computed through the old
  // parents.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  Scene* targetScene = newParent ? nullptr : scene();
  if (!targetScene && !newParent) targetScene = engine_->scenes().activeScene();

  // Take ownership out of the old place.
  std::unique_ptr<GameObject> self;
  auto takeFrom = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      // Taking the pointer out first leaves an empty slot to erase; erasing a filled one would
      // destroy this object.
      self = std::move(*it);
      list.erase(it);
    }
  };
  if (parent_) {
    takeFrom(parent_->children_);
    ++parent_->childrenChanges_;
  } else if (scene_) {
    takeFrom(scene_->roots_);
  }
  if (!self) return;  // not owned by any scene: nothing to move

  parent_ = newParent;
  touchTransform();
  engine_->noteTreeChange();
  scene_ = nullptr;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    ++newParent->childrenChanges_;
  } else {
    scene_ = targetScene ? targetScene : &engine_->scenes().persistent();
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. An axis
    // where the parent is 0 keeps the world value to avoid dividing by zero.
    setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
  }
  // Runs after the links are set, because scene() follows them.
  updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : scene() != nullptr);
  engine_->markDirty();
}

int GameObject::siblingIndex() const {
  // An unplaced object falls back to its own children, where it cannot be found, and so gets 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  int from = siblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // The index is the final position, counted after the removal: in A B C D, moving A to 2 gives B
  // C A D.
  list->insert(list->begin() + index, std::move(self));
  engine_->noteTreeChange();
  if (parent_) ++parent_->childrenChanges_;
  engine_->markDirty();
}

GameObject* GameObject::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& c : children_) {
    if (c->name_ != head) continue;
    if (slash == std::string_view::npos) return c.get();
    // If the rest of the path fails below this child, the loop goes on to later siblings of the
    // same name.
    if (GameObject* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::isChildOf(const GameObject* other) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

// Scales, rotates, then translates at each level up. With scale 2, rotation 90 and position (5,
// 0), local (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 GameObject::transformPoint(Vec3 local) const {
  Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  Vec2 r = rotateDeg(scaled, localRotation_);
  Vec3 inParent{r.x + localPosition_.x, r.y + localPosition_.y, local.z * localScale_.z + localPosition_.z};
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Undoes the parents first, then this object's steps in reverse order. An axis with zero scale has
// no inverse and yields 0.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec2 d{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
  Vec2 r = rotateDeg(d, -localRotation_);
  return {localScale_.x != 0 ? r.x / localScale_.x : 0, localScale_.y != 0 ? r.y / localScale_.y : 0,
          localScale_.z != 0 ? (inParent.z - localPosition_.z) / localScale_.z : 0};
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
  touchTransform();
}

float GameObject::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void GameObject::setRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
  touchTransform();
}

uint64_t GameObject::nextTransformStamp() {
  // Shared by every object so that the newest change anywhere up a chain is its largest stamp.
  static std::atomic<uint64_t> clock{0};
  // Relaxed order is enough, as only the uniqueness and growth of the number matter.
  return clock.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint64_t GameObject::worldTransformStamp() const {
  uint64_t stamp = transformStamp_;
  // With own stamp 5 and parent stamp 9 the result is 9; any later change in the chain gets a
  // higher stamp and so raises the maximum.
  for (const GameObject* o = parent_; o; o = o->parent_) stamp = std::max(stamp, o->transformStamp_);
  return stamp;
}

Vec3 GameObject::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void GameObject::setTag(std::string tag) {
  if (tagId_ != TagTable::kUntagged) engine_->tagRemoved(this);
  // The old tag had to be removed while tagId_ still named it; interning comes before the move
  // that empties tag.
  tagId_ = engine_->tags().intern(tag);
  tag_ = std::move(tag);
  if (tagId_ != TagTable::kUntagged) engine_->tagAdded(this);
  if (parent_) ++parent_->childrenChanges_;
}

Component* GameObject::findComponent(TypeId type) const {
  for (auto& c : components_)
    if (c->typeId() == type) return c.get();
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c, TypeId type, uint8_t contactHooks) {
  c->owner_ = this;
  contactHooks_ |= contactHooks;
  c->typeId_ = type;
  c->registerIn(engine_->registry());
  Component* raw = c.get();
  components_.push_back(std::move(c));
  ++componentsAdded_;
  // Called last, so the hook already finds its owner, its id and itself in the component list.
  raw->onAttach();
  engine_->markDirty();
}

void GameObject::removeComponent(Component* component) { engine_->destroy(component); }

bool GameObject::sendMessage(std::string_view name) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // The call stands left of the "or" so that later behaviours still receive the message after
    // one has handled it.
    if (c->isBehaviour()) any = static_cast<Behaviour*>(c)->receiveMessage(name) || any;
  }
  return any;
}

}  // namespace engine
