/*
 * Feeds broken scene and template files to the loader and checks how each fault is reported: the
 * file, the object path, the field and the message. A table of cases drives one parameterised
 * test, which first collects the errors with a check-only run and then loads the same scene for
 * real, expecting the same line and no trace of the scene. Separate tests cover the position of a
 * JSON syntax error, several faults in one file, and a broken template copied at run time. The
 * fixture writes the files into a folder of its own for each test, so files have to be written
 * before they are checked or loaded.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using scenetest::SceneFixture;

namespace {

// Object and field are compared exactly, the message only as a part of the real one. The file has
// a default, so only a row whose fault lies in another file, such as a template, has to name it.
struct BrokenCase {
  const char* what;
  const char* sceneText;  // the "game" scene
  const char* object;     // expected object path ("" when the whole file is at fault)
  const char* field;      // expected "Type.field" ("" when none)
  const char* message;    // expected part of the message
  const char* file = "scenes/game.json";  // the file named, relative to the assets
};

// Each row must hold exactly one fault, because the test insists on a single error. The
// descriptions must also stay distinct once punctuation is replaced, as they become the test
// names.
const BrokenCase kBroken[] = {
    {"unknown field",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Spinner": {"sped": 2}}]}]})",
     "Creator", "Spinner.sped", "unknown field"},
    {"ill-typed field",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Spinner": {"speed": "fast"}}]}]})",
     "Creator", "Spinner.speed", "expected a number, got a string"},
    {"whole number expected",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Spinner": {"turns": 2.5}}]}]})",
     "Creator", "Spinner.turns", "expected a whole number, got a number"},
    {"missing referenced object",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Spinner": {"target": "Canvas/Nowhere"}}]},
                     {"name": "Canvas"}]})",
     "Creator", "Spinner.target", "no object 'Canvas/Nowhere'"},
    {"referenced object without the component",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Spinner": {"button": "Canvas"}}]}, {"name": "Canvas"}]})",
     "Creator", "Spinner.button", "object 'Canvas' has no Button"},
    {"missing sprite",
     R"({"objects": [{"name": "Line", "components": [{"SpriteRenderer": {"sprite": "no_such_sprite"}}]}]})",
     "Line", "SpriteRenderer.sprite", "unknown sprite 'no_such_sprite'"},
    {"unknown sorting layer",
     R"({"objects": [{"name": "Line", "components": [{"SpriteRenderer": {"sortingLayer": "Balls"}}]}]})",
     "Line", "SpriteRenderer.sortingLayer", "unknown sorting layer 'Balls'"},
    {"missing template",
     R"({"objects": [{"name": "-Meshes", "children": [{"template": "Prefabs/Missing", "name": "Star"}]}]})",
     "-Meshes/Star", "template", "no template 'Prefabs/Missing'"},
    {"template path leaving the folder",
     R"({"objects": [{"template": "../scenes/game"}]})",
     "game", "template", "'../scenes/game' is not a template path"},
    {"missing template named by a field",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Spinner": {"prefab": "Prefabs/Nope"}}]}]})",
     "Creator", "Spinner.prefab", "no template 'Prefabs/Nope'"},
    {"unknown handler",
     R"({"objects": [{"name": "Canvas", "behaviours": [{"Dialog": {}}],
                      "children": [{"name": "Btn", "components": [{"Button": {"handler": "Dialog.Fly"}}]}]}]})",
     "Canvas/Btn", "Button.handler", "unknown handler 'Dialog.Fly'"},
    {"handler with no behaviour of its class above the button",
     R"({"objects": [{"name": "Canvas", "children": [{"name": "Btn", "components": [{"Button": {"handler": "Dialog.Play"}}]}]}]})",
     "Canvas/Btn", "Button.handler", "no Dialog on 'Canvas/Btn' or its parents"},
    {"unknown behaviour",
     R"({"objects": [{"name": "Creator", "behaviours": [{"BallCreatr": {}}]}]})",
     "Creator", "BallCreatr", "unknown behaviour"},
    {"component listed as a behaviour",
     R"({"objects": [{"name": "Creator", "behaviours": [{"Camera": {}}]}]})",
     "Creator", "Camera", "it is a component, list it under \"components\""},
    {"unknown object key",
     R"({"objects": [{"name": "Creator", "childen": []}]})",
     "Creator", "childen", "unknown key"},
    {"override matching nothing",
     R"({"objects": [{"template": "Prefabs/Star", "fields": {"Spinner": {"speed": 3}}}]})",
     "Star", "fields", "'Spinner' matches no Spinner in template 'Prefabs/Star'"},
    {"template containing itself",
     R"({"objects": [{"template": "Prefabs/Loop"}]})",
     "Loop/Loop", "template", "template 'Prefabs/Loop' contains itself: Prefabs/Loop -> Prefabs/Loop",
     "templates/Prefabs/Loop.json"},
    {"malformed JSON",
     "{\"objects\": [\n  {\"name\": \"Creator\",\n   \"tag\" \"x\"}]}",
     "", "", "malformed JSON"},
};

// GoogleTest finds this through the namespace of the type and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

// Joins the asset folder and loader of the fixture with GetParam(), while the plain tests below go
// on using the fixture without a parameter.
class LoadErrors : public SceneFixture, public ::testing::WithParamInterface<BrokenCase> {};

}  // namespace

TEST_P(LoadErrors, EachBrokenFileGetsOneClearMessage) {
  const BrokenCase& c = GetParam();
  // Both templates are written for every row, though few use them. Star has no Spinner, which
  // makes the override row fail, and Loop lists itself as its own child.
  templ("Prefabs/Star", R"({"objects": [{"name": "Star"}]})");
  templ("Prefabs/Loop", R"({"objects": [{"name": "Loop", "children": [{"template": "Prefabs/Loop"}]}]})");
  scene("menu", R"({"objects": [{"name": "Canvas"}]})");
  scene("game", c.sceneText);
  // A good scene is loaded first, so that there is something the failed load further down could
  // damage.
  ASSERT_TRUE(engine.scenes().loadNow("menu", LoadMode::Single));

  LoadReport report;
  EXPECT_FALSE(loader->checkFile(sceneFile("game"), report));
  // This has to stop the test on failure, since the first error is read right after and an empty
  // list has none.
  ASSERT_EQ(report.errors().size(), 1u) << report.toString();
  const LoadError& e = report.errors()[0];
  // The file at fault is not always the one checked: for the self-containing template,
  // scenes/game.json is checked but templates/Prefabs/Loop.json is named.
  EXPECT_EQ(e.file, (assets / c.file).string()) << c.what;
  EXPECT_EQ(e.object, c.object) << c.what;
  EXPECT_EQ(e.field, c.field) << c.what;
  EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.message;

  std::string error;
  LogCapture log;
  // The same scene now goes through the real load, which has to fail with the very text the check
  // gave, so a check made beforehand tells what the game would say.
  EXPECT_FALSE(engine.scenes().loadNow("game", LoadMode::Additive, &error)) << c.what;
  EXPECT_EQ(error, e.toString()) << "the game reports the same line";
  EXPECT_EQ(engine.scenes().find("game"), nullptr) << "nothing of a broken scene is kept";
  // This is the menu's Canvas. Some rows have a Canvas of their own, so the lookup of the scene
  // above is what shows that the broken one is gone.
  EXPECT_NE(engine.find("Canvas"), nullptr);
}

// Test names may not hold spaces or punctuation, so "ill-typed field" becomes "ill_typed_field".
// The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Table, LoadErrors, ::testing::ValuesIn(kBroken),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST_F(SceneFixture, MalformedJsonNamesLineAndColumn) {
  scene("game", "{\"objects\": [\n  {\"name\": \"Creator\",\n   \"tag\" \"x\"}]}");
  LoadReport report;
  loader->checkFile(sceneFile("game"), report);
  ASSERT_EQ(report.errors().size(), 1u);
  EXPECT_EQ(report.errors()[0].line, 3);
  EXPECT_EQ(report.errors()[0].column, 12) << "the end of the token that broke the parse";
  EXPECT_NE(report.errors()[0].toString().find("game.json:3:12: malformed JSON"), std::string::npos)
      << report.errors()[0].toString();
}

// The four faults are the layer of the first object, two fields of its one behaviour, and a field
// of the second object. Reading must therefore go on after a fault, both within a behaviour and
// from object to object.
TEST_F(SceneFixture, EveryProblemOfAFileIsListed) {
  scene("game", R"({"objects": [
    {"name": "Creator", "layer": 40, "behaviours": [{"Spinner": {"speed": true, "icon": "nope"}}]},
    {"name": "Line", "components": [{"Image": {"fillMethod": "Diagonal"}}]}]})");
  LoadReport report;
  EXPECT_FALSE(loader->checkFile(sceneFile("game"), report));
  std::string all = report.toString();
  // The count catches surplus errors, which the search for expected parts below would not notice.
  EXPECT_EQ(report.errors().size(), 4u) << all;
  for (const char* part : {"Creator [layer]", "Creator [Spinner.speed]", "Creator [Spinner.icon]: unknown sprite 'nope'",
                           "Line [Image.fillMethod]: 'Diagonal' is not one of \"None\", \"Horizontal\""})
    EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

TEST_F(SceneFixture, ABrokenTemplateFailsItsCopyAtRunTimeWithoutCrashing) {
  templ("Prefabs/PoEffect", R"({"objects": [{"name": "PoEffect", "behaviours": [{"Spinner": {"target": "Missing"}}]}]})");
  // A failed copy returns only null, so the reason can be checked nowhere but in the log, and the
  // capture has to exist before the calls.
  LogCapture log;
  EXPECT_EQ(loader->templates().instantiate("Prefabs/PoEffect", nullptr, Vec3(0, 0, -8)), nullptr);
  EXPECT_TRUE(log.contains("no object 'Missing'"));
  EXPECT_EQ(loader->templates().instantiate("Prefabs/Nothing"), nullptr);
  EXPECT_TRUE(log.contains("no template 'Prefabs/Nothing'"));
  // No scene was loaded in this test, so any object counted here would be a leftover of the copy
  // whose reference could not be resolved.
  size_t objects = 0;
  engine.forEachObject([&](GameObject&) { ++objects; });
  EXPECT_EQ(objects, 0u);
}
