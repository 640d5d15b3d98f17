#pragma once
// Builds object trees from scene and template documents in two passes. The first pass creates
// every object (names, tags, layers, transforms, children, template copies) and attaches every
// component and behaviour; the second reads their settings, when every object a path may name
// exists. Loading goes on past errors so that all of them are reported.
//
// A document: {"objects": [OBJECT, ...]} (a template holds exactly one). An OBJECT:
//   {"name": "Creator", "tag": "Untagged", "layer": 0, "active": true,
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y]},
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
//    "components": [{"SpriteRenderer": {"sprite": "ball_blue", "orderInLayer": 3}}, ...],
//    "behaviours": [{"BallCreator": {"cuowei": 0.5, "TopBorder": "TopBorder"}}, ...],
//    "children": [OBJECT, ...]}
// or a template copy:
//   {"template": "Prefabs/TargetStar", "name": "Star", "position": [x, y, z], "rotation": 0,
//    "scale": [1, 1], "active": true,
//    "fields": {"SmoothMove": {"targetPos": [0, 1, 0]}, "Glow:SpriteRenderer": {"orderInLayer": 5}}}
// where a "fields" key is "Type" (on the copy's root) or "child/path:Type", and its values
// override the template's settings of that component or behaviour. Paths in overriding values
// are read in the file that writes them.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/FileScope.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

class TemplateLibrary;

class SceneReader {
 public:
  // templates may be null: template copies are then errors.
  SceneReader(Engine& engine, const SceneTypes& types, TemplateLibrary* templates, LoadReport& report);

  // First pass over a scene document: its objects become roots of the active scene.
  void buildScene(const Json& document, const std::string& file);
  // First pass over a template by path: a copy under the parent (null: a root); null on failure.
  GameObject* buildTemplate(const std::string& path, GameObject* parent);
  // Second pass: reads the settings of everything built so far.
  void resolve();
  // The root objects built by buildScene and buildTemplate.
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  struct Override {
    GameObject* anchor = nullptr;  // the copy's root
    std::string path;              // below the anchor, "" for the root
    std::string type;
    const Json* fields = nullptr;
    const FileScope* scope = nullptr;
    std::string key;               // as written, for messages
    bool matched = false;
  };
  struct Pending {
    Handle<Component> component;
    Handle<GameObject> owner;
    const TypeEntry* entry;
    std::vector<FieldReader::Layer> layers;
  };

  GameObject* buildObject(const Json& node, GameObject* parent, FileScope& scope, int depth,
                          const std::string* nameOverride);
  GameObject* buildCopy(const Json& node, GameObject* parent, FileScope& scope, int depth,
                        const std::string* nameOverride);
  GameObject* expand(const std::string& path, GameObject* parent, const FileScope& from, const std::string& where,
                     int depth, const std::string* nameOverride);
  void readTransform(const Json& value, GameObject& object, const FileScope& scope);
  void attachAll(const Json& list, const char* key, const TypeTable& table, GameObject& object,
                 const FileScope& scope);
  void attach(const TypeEntry& entry, const Json* fields, GameObject& object, const FileScope& scope);
  void pushOverrides(const Json& fields, const FileScope& scope, const std::string& where);
  void error(const FileScope& scope, const std::string& object, const std::string& field, const std::string& message);
  FileScope& newScope(const std::string& file);

  Engine& engine_;
  const SceneTypes& types_;
  TemplateLibrary* templates_;
  LoadReport& report_;
  FieldReader::Context context_;
  std::deque<FileScope> scopes_;
  std::vector<Pending> pending_;
  std::vector<Override> overrides_;
  std::vector<std::string> templateStack_;
  std::vector<GameObject*> roots_;
};

// The object list of a document, or null (with an error) when the document has another shape.
const Json* documentObjects(const Json& document, const std::string& file, LoadReport& report);

}  // namespace engine
