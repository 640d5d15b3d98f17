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

bool WorldDrawCache::syncMembers(Engine& engine) {
  const auto& sprites = engine.listed(typeIdOf<SpriteRenderer>());
  const auto& emitters = engine.listed(typeIdOf<ParticleEmitter>());
  if (engine_ == &engine && sprites == sprites_ && emitters == emitters_) return false;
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
      e.object = c->gameObject();
      e.emitter = list == &emitters;
      e.path.clear();  // looked up below, which also puts the entries in walk order
      e.placed = false;
      entries_.push_back(std::move(e));
    }
  sprites_ = sprites;
  emitters_ = emitters;
  return true;
}

void WorldDrawCache::sortEntries() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.path != b.path) return a.path < b.path;
    return a.componentIndex < b.componentIndex;
  });
}

bool WorldDrawCache::placeHolds(Engine& engine, const std::vector<Scene*>& scenes, Entry& e) {
  const GameObject* o = e.object;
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
    e.placed = !e.path.empty();
    e.componentIndex = index;
  }
  checkedParent_ = e.path.size() > 2 ? o->parent() : nullptr;
  checkedPath_ = &e.path;
  return holds;
}

void WorldDrawCache::refresh(const DrawListBuilder& builder, const Camera& cam, Vec2 screen, Entry& e) {
  const auto& r = *static_cast<const SpriteRenderer*>(e.component);
  uint64_t stamp = e.object->worldTransformStamp();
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
  if (!e.command) e.command = std::make_unique<DrawCommand>();
  e.drawn = builder.spriteCommand(r, cam, screen, *e.command);
  // Made once, digested once: the frame's digest reads it while the command stays.
  if (e.drawn) e.command->digest = commandDigest(*e.command);
}

void WorldDrawCache::collect(const DrawListBuilder& builder, Engine& engine, const Camera& cam, Vec2 screen,
                             DrawList& out) {
  bool members = syncMembers(engine);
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
  // the tree and of the loaded scenes still holds. Every place is looked at after such a change
  // (or a change of the listed components); otherwise only an entry that shows again, as it is met.
  std::vector<Scene*> scenes = engine.scenes().scenes();
  if (scenes != scenes_) scenes_ = scenes, ++sceneList_;
  uint64_t tree = engine.treeChanges();
  if (members || placedTree_ != tree || placedScenes_ != sceneList_) {
    bool moved = false;
    checkedParent_ = nullptr;
    for (Entry& e : entries_) {
      bool checked = e.placeTree == tree && e.placeScenes == sceneList_;
      if (!e.placed || (!checked && e.object->activeInHierarchy())) {
        moved |= !placeHolds(engine, scenes, e);
        e.placeTree = tree;
        e.placeScenes = sceneList_;
      }
    }
    if (moved) sortEntries();
    placedTree_ = tree;
    placedScenes_ = sceneList_;
  }
  // The commands go out in the order the list's sort gives them (layer, order, distance, walk
  // order): the sort then finds them in place and moves none. A particle's commands are made
  // aside and moved in at their emitter's place. An entry that shows again in another place puts
  // the entries in order again and the walk starts over.
  for (bool again = true; again;) {
    again = false;
    particles_.clear();
    drawn_.clear();
    checkedParent_ = nullptr;
    for (uint32_t k = 0; k < entries_.size() && !again; ++k) {
      Entry& e = entries_[k];
      if (!e.placed || !e.object->activeInHierarchy()) continue;
      if (e.placeTree != tree || e.placeScenes != sceneList_) {
        again = !placeHolds(engine, scenes, e);
        e.placeTree = tree;
        e.placeScenes = sceneList_;
        if (again) {
          sortEntries();
          break;
        }
      }
      if (e.emitter) {
        size_t from = particles_.commands.size();
        builder.emitterCommands(*static_cast<const ParticleEmitter*>(e.component), cam, screen, particles_);
        if (size_t to = particles_.commands.size(); to > from) {
          const DrawCommand& c = particles_.commands[from];
          drawn_.push_back({c.layer, c.order, c.depth, k, uint32_t(from), uint32_t(to)});
        }
        continue;
      }
      refresh(builder, cam, screen, e);
      if (e.drawn) drawn_.push_back({e.command->layer, e.command->order, e.command->depth, k, 0, 0});
    }
  }
  if (drawn_ != lastDrawn_) {
    drawnOrder_.resize(drawn_.size());
    for (uint32_t i = 0; i < drawnOrder_.size(); ++i) drawnOrder_[i] = i;
    std::sort(drawnOrder_.begin(), drawnOrder_.end(), [this](uint32_t i, uint32_t j) {
      const Drawn &a = drawn_[i], &b = drawn_[j];
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.entry < b.entry;
    });
    lastDrawn_ = drawn_;
  }
  for (uint32_t i : drawnOrder_) {
    const Drawn& d = drawn_[i];
    if (d.to == 0) out.add(*entries_[d.entry].command);
    for (uint32_t p = d.from; p < d.to; ++p) out.add(std::move(particles_.commands[p]));
  }
}

}  // namespace engine
