// Arbitrary bytes as a scene file and as a template: reading them never crashes, whatever they hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Button.h"

namespace {

// One handler without an argument and one with a string, so that both forms can be bound. The
// bodies are empty because only the reading is under test.
struct Dialog : engine::Behaviour {
  void Play() {}
  void Buy(const std::string&) {}
};

// Asks for one field of each kind, so that wrong types and missing values in the input reach every
// one of these readers. What the later calls return is dropped.
struct Spinner : engine::Behaviour {
  float speed = 1;
  std::vector<int> steps;
  engine::Color tint;
  void readFields(engine::FieldReader& r) {
    r.read("speed", speed);
    r.read("steps", steps);
    r.read("tint", tint);
    r.sprite("icon");
    r.object("target");
    r.objects("marks");
    r.templatePath("prefab");
    r.component<engine::Button>("button");
    r.each("items", [](engine::FieldReader& item) { item.get<std::string>("name", ""); });
  }
};

struct Harness {
  engine::Engine engine;
  // The engine is declared above because the loader is installed on it. The folder is not meant to
  // exist, so the template below is supplied from memory.
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, "/nonexistent-fuzz-assets");
  Harness() {
    engine::Log::setConsole(false);
    // Only registered names can lead an input to these types and handlers, so a new behaviour to
    // be tested must be added here.
    loader.types().behaviours.add<Dialog>("Dialog");
    loader.types().behaviours.add<Spinner>("Spinner");
    loader.types().handlers.add("Dialog.Play", &Dialog::Play);
    loader.types().handlers.add("Dialog.Buy", &Dialog::Buy);
    loader.types().sprites.add("star");
    loader.templates().preload("Prefabs/Star",
                               R"({"objects": [{"name": "Star", "behaviours": [{"Spinner": {"target": "."}}],
                                   "children": [{"name": "Glow", "components": [{"SpriteRenderer": {"sprite": "star"}}]}]}]})");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once and shared by all inputs, which saves the setup but means each input has to remove
  // the objects it made.
  static Harness h;
  std::string text(reinterpret_cast<const char*>(data), size);

  engine::LoadReport report;
  // Opened and closed outside the parse test, so the pair stays balanced when the text is not
  // valid JSON.
  h.engine.beginBatch();
  if (auto document = engine::parseJson(text, "fuzz.json", report)) {
    engine::SceneReader reader(h.engine, h.loader.types(), &h.loader.templates(), report);
    reader.buildScene(*document, "fuzz.json");
    // Comes after the whole scene is built, when the objects that references may name exist.
    reader.resolve();
    // Removed at once, before the batch ends, so that roots do not pile up in the shared engine.
    for (engine::GameObject* root : reader.roots()) h.engine.destroyImmediate(root);
  }
  h.engine.endBatch();

  // The same bytes as a template, copied at run time (it may name itself).
  h.loader.templates().preload("Fuzz/Self", text);
  engine::Vec3 at(1, 2, 3);
  // Text that gives no usable template may yield no copy, and then there is nothing to destroy.
  if (engine::GameObject* copy = h.loader.templates().instantiate("Fuzz/Self", nullptr, &at, report))
    h.engine.destroyImmediate(copy);
  // The text is not used: the call checks that a report on arbitrary input can be put into words.
  report.toString();
  return 0;
}
