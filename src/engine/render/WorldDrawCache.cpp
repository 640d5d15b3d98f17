#include "engine/render/WorldDrawCache.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void WorldDrawCache::clear() {
  engine_ = nullptr;
  sprites_.clear();
  emitters_.clear();
  entries_.clear();
  scenes_.clear();
  camera_ = nullptr;
}

void WorldDrawCache::syncMembers(Engine& engine) {
  const auto& sprites = engine.listed(typeIdOf<SpriteRenderer>());
  const auto& emitters = engine.listed(typeIdOf<ParticleEmitter>());
  if (engine_ == &engine && sprites == sprites_ && emitters == emitters_) return;
  if (engine_ != &engine) clear();
  engine_ = &engine;
  // Entries of components still listed keep what they know.
  std::unordered_map<Component*, Entry> kept;
  kept.reserve(entries_.size());
  for (Entry& e : entries_) kept.emplace(e.component, std::move(e));
  entries_.clear();
  entries_.reserve(sprites.size() + emitters.size());
  for (const auto* list : {&sprites, &emitters})
    for (Component* c : *list) {
      auto it = kept.find(c);
      Entry e;
      if (it != kept.end()) e = std::move(it->second);
      e.component = c;
      e.emitter = list == &emitters;
      e.path.clear();  // looked up below, which also puts the entries in walk order
      entries_.push_back(std::move(e));
    }
  sprites_ = sprites;
  emitters_ = emitters;
}

bool WorldDrawCache::placeHolds(Engine& engine, const std::vector<Scene*>& scenes, Entry& e) {
  const GameObject* o = e.component->gameObject();
  const auto& components = o->components();
  bool holds = !e.path.empty() && e.componentIndex < components.size() && components[e.componentIndex].get() == e.component;
  // Up the parents: each object sits at its index among its parent's children, the root among its
  // scene's roots, and the scene at its index among the loaded scenes. A parent whose place was
  // just checked for the entry before (with the same path to it) needs no second look.
  size_t k = e.path.size();
  for (const GameObject* at = o; holds; at = at->parent()) {
    if (k < 2) {
      holds = false;
    } else if (const GameObject* parent = at->parent()) {
      const auto& siblings = parent->children();
      --k;
      holds = e.path[k] < siblings.size() && siblings[e.path[k]].get() == at;
      if (holds && parent == checkedParent_ && checkedPath_->size() == k + 1 &&
          std::equal(e.path.begin(), e.path.begin() + long(k), checkedPath_->begin()))
        break;
    } else {
      Scene* s = at->scene();
      holds = s && k == 2 && e.path[0] < scenes.size() && scenes[e.path[0]] == s && e.path[1] < s->roots().size() &&
              s->roots()[e.path[1]].get() == at;
      break;
    }
  }
  if (!holds) {
    std::vector<size_t> path = engine.treePath(*o);
    size_t index = 0;
    while (index < components.size() && components[index].get() != e.component) ++index;
    holds = path == e.path && index == e.componentIndex;  // an object in no loaded scene stays there
    e.path = std::move(path);
    e.componentIndex = index;
  }
  checkedParent_ = e.path.size() > 2 ? o->parent() : nullptr;
  checkedPath_ = &e.path;
  return holds;
}

void WorldDrawCache::refresh(const DrawListBuilder& builder, const Camera& cam, Vec2 screen, Entry& e) {
  const auto& r = *static_cast<const SpriteRenderer*>(e.component);
  uint64_t stamp = r.gameObject()->worldTransformStamp();
  if (e.made && e.stamp == stamp && e.visible == r.visible && e.color == r.color && e.orderInLayer == r.orderInLayer &&
      e.flipX == r.flipX && e.flipY == r.flipY && e.sprite == r.sprite && e.sortingLayer == r.sortingLayer)
    return;
  e.made = true;
  e.stamp = stamp;
  e.visible = r.visible;
  e.color = r.color;
  e.orderInLayer = r.orderInLayer;
  e.flipX = r.flipX;
  e.flipY = r.flipY;
  e.sprite = r.sprite;
  e.sortingLayer = r.sortingLayer;
  e.drawn = builder.spriteCommand(r, cam, screen, e.command);
  // Made once, digested once: the frame's digest reads it while the command stays.
  if (e.drawn) e.command.digest = commandDigest(e.command);
}

void WorldDrawCache::collect(const DrawListBuilder& builder, Engine& engine, const Camera& cam, Vec2 screen,
                             DrawList& out) {
  syncMembers(engine);
  uint64_t camStamp = cam.gameObject() ? cam.gameObject()->worldTransformStamp() : 0;
  if (camera_ != &cam || cameraStamp_ != camStamp || cameraSize_ != cam.orthographicSize || !(screen_ == screen)) {
    for (Entry& e : entries_) e.made = false;
    camera_ = &cam;
    cameraStamp_ = camStamp;
    cameraSize_ = cam.orthographicSize;
    screen_ = screen;
  }
  // Only entries on active objects are drawn, so only their places need to hold; a hidden one is
  // checked (and put in its place) once it shows again. A place checked since the last change of
  // the tree and of the loaded scenes still holds.
  std::vector<Scene*> scenes = engine.scenes().scenes();
  if (scenes != scenes_) scenes_ = scenes, ++sceneList_;
  uint64_t tree = engine.treeChanges();
  bool moved = false;
  checkedParent_ = nullptr;
  for (Entry& e : entries_) {
    bool checked = e.placeTree == tree && e.placeScenes == sceneList_;
    if (e.path.empty() || (!checked && e.component->gameObject()->activeInHierarchy())) {
      moved |= !placeHolds(engine, scenes, e);
      e.placeTree = tree;
      e.placeScenes = sceneList_;
    }
  }
  if (moved)
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      if (a.path != b.path) return a.path < b.path;
      return a.componentIndex < b.componentIndex;
    });
  for (Entry& e : entries_) {
    const GameObject* o = e.component->gameObject();
    if (e.path.empty() || !o->activeInHierarchy()) continue;
    if (e.emitter) {
      builder.emitterCommands(*static_cast<const ParticleEmitter*>(e.component), cam, screen, out);
      continue;
    }
    refresh(builder, cam, screen, e);
    if (e.drawn) out.add(e.command);
  }
}

}  // namespace engine
