#pragma once
// The world's part of the draw list kept between frames: one entry per sprite renderer and particle
// emitter (they list themselves with the engine), in the order a walk of the scenes would meet them.
// A frame looks only at those entries, never at the other objects: an entry's place in the tree is
// checked against its parents (and looked up again when it moved) only after the tree or the
// loaded scenes changed since it was last checked, and a sprite's command is made
// again only when its object's transform, its activity or one of the renderer's fields changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class DrawListBuilder;

class WorldDrawCache {
 public:
  // Appends the world's commands seen through the camera, those a walk of every object would make,
  // in the order the draw list's sort gives them.
  void collect(const DrawListBuilder& builder, Engine& engine, const Camera& cam, Vec2 screen, DrawList& out);
  // Forgets every entry (the next frame looks everything up again).
  void clear();

 private:
  struct Entry {
    // What every frame reads first, together (an entry is looked at every frame, the rest of it
    // only when something changed).
    Component* component = nullptr;
    const GameObject* object = nullptr;  // the component's object
    // The engine's tree change count and scene list when the place was last found to hold.
    uint64_t placeTree = ~uint64_t(0), placeScenes = 0;
    // What the sprite's command was made from.
    uint64_t stamp = 0;
    Color color;
    int orderInLayer = 0;
    bool emitter = false;
    bool placed = false;  // path is known (not empty)
    bool made = false, drawn = false;
    bool flipX = false, flipY = false, visible = false;
    std::string sprite, sortingLayer;
    std::vector<size_t> path;  // the object's place in the walk (empty: in no loaded scene)
    size_t componentIndex = 0;
    std::unique_ptr<DrawCommand> command;  // kept apart: the entries stay small to walk
  };
  // Brings the entries in line with the engine's listed renderers and emitters (true when they
  // changed).
  bool syncMembers(Engine& engine);
  // Puts the entries in walk order again after places changed.
  void sortEntries();
  // True when the entry's path and component index still name its component; else looks them up
  // (false when they changed).
  bool placeHolds(Engine& engine, const std::vector<Scene*>& scenes, Entry& e);
  // Makes the sprite's command again when something it is made from changed.
  void refresh(const DrawListBuilder& builder, const Camera& cam, Vec2 screen, Entry& e);

  Engine* engine_ = nullptr;
  std::vector<Component*> sprites_, emitters_;  // the listed components the entries were made for
  std::vector<Entry> entries_;
  // The loaded scenes at the last frame: with the tree change count, they tell whether any place
  // can have changed.
  std::vector<Scene*> scenes_;
  uint64_t sceneList_ = 0;  // counts changes of scenes_
  // The tree change count and scene list when every entry's place was last looked at.
  uint64_t placedTree_ = ~uint64_t(0), placedScenes_ = 0;
  // The parent whose place the last checked entry confirmed, and that entry's path.
  const GameObject* checkedParent_ = nullptr;
  const std::vector<size_t>* checkedPath_ = nullptr;
  // This frame's drawn entries with their sort keys (particles: their commands in particles_), the
  // last frame's, and the order they go out in.
  struct Drawn {
    int layer = 0, order = 0;
    float depth = 0;
    uint32_t entry = 0;
    uint32_t from = 0, to = 0;  // an emitter's commands in particles_ (none for a sprite)
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn_, lastDrawn_;
  std::vector<uint32_t> drawnOrder_;
  DrawList particles_;
  // What every sprite command depends on besides its own renderer.
  const Camera* camera_ = nullptr;
  uint64_t cameraStamp_ = 0;
  float cameraSize_ = 0;
  Vec2 screen_{};
};

}  // namespace engine
