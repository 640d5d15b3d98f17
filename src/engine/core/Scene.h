#pragma once
// Scenes: named sets of root objects. Loading a scene by name replaces the loaded scenes (keeping the
// objects marked to survive loads) or adds to them. Scene contents come from a builder that the data
// loader installs; code can also fill a scene directly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadMode { Single, Additive };

// Progress of an asynchronous scene load.
class AsyncLoad {
 public:
  // True once the scene has been loaded.
  bool isDone() const { return state_ && state_->done; }
  // 0 until done, then 1.
  float progress() const { return isDone() ? 1.0f : 0.0f; }
  // True when the load failed (unknown scene, broken data).
  bool failed() const { return state_ && state_->failed; }

 private:
  friend class SceneManager;
  struct State {
    bool done = false;
    bool failed = false;
  };
  std::shared_ptr<State> state_;
};

class SceneManager {
 public:
  // Fills a new scene of the given name; returns false (with a reason) when it cannot.
  using Builder = std::function<bool(Engine&, Scene&, std::string& error)>;

  explicit SceneManager(Engine& engine) : engine_(engine) { relist(); }
  ~SceneManager();

  // Installs the function that builds scenes by name.
  void setBuilder(Builder builder) { builder_ = std::move(builder); }
  // Loads at once (start-up, tests, tools); false with the reason when the scene cannot be built.
  bool loadNow(const std::string& name, LoadMode mode, std::string* error = nullptr);
  // Asks for a load at the end of this frame.
  void load(const std::string& name, LoadMode mode = LoadMode::Single);
  // Asks for a load that completes on a later frame.
  AsyncLoad loadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  // Removes a loaded scene and its objects (at the end of the frame).
  void unload(const std::string& name);
  // True while a requested load or unload has not been applied yet.
  bool changing() const { return !pending_.empty() || !unloads_.empty(); }
  // The scene new objects go to: the last loaded non-persistent scene.
  Scene* activeScene();
  // Name of the active scene ("" when none).
  std::string activeSceneName();
  // The scene by name, or null.
  Scene* find(const std::string& name);
  // Every loaded scene, the persistent one first (kept as the scenes come and go, so asking is free;
  // a load or unload changes it).
  const std::vector<Scene*>& scenes() const { return list_; }
  // The scene's place in scenes() (the persistent one is 0), or -1 when it is not loaded.
  int indexOf(const Scene* scene) const;
  // Keeps a root object alive across scene loads.
  void dontDestroyOnLoad(GameObject* object);
  // The scene holding surviving objects.
  Scene& persistent() { return persistent_; }

  // Applies requested loads; called by the frame loop after deferred destroys.
  void applyPending();

 private:
  struct Request {
    std::string name;
    LoadMode mode;
    std::shared_ptr<AsyncLoad::State> state;
    int64_t notBefore;
  };
  Engine& engine_;
  Builder builder_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Scene*> list_;  // what scenes() answers
  // Makes list_ again after scenes_ changed.
  void relist();
  std::vector<Request> pending_;
  std::vector<std::string> unloads_;
};

}  // namespace engine
