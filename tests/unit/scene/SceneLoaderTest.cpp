/*
 * Writes small scene and template files, loads them and checks the objects that come out. The
 * tests follow data from the JSON into live objects: handlers bound to buttons, template copies
 * with their overrides, and object paths turned into pointers. The Dialog and Spinner behaviours
 * of the test support record what they were given, including whether references were set before
 * waking. The last two tests cover a check that leaves no objects behind and a cache of parsed
 * documents used in place of the files.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/DocumentCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using scenetest::Dialog;
using scenetest::SceneFixture;
using scenetest::Spinner;

// A handler is written as class and method, and the class is looked for on the button's object and
// then up its parents: from PlayBtn through Panel to ShopDialog. Two dialogs are present so that a
// call to the wrong one would show.
TEST_F(SceneFixture, ButtonsCallTheirNamedHandlersOnTheDialogAbove) {
  scene("menu", R"({"objects": [
    {"name": "Canvas", "components": [{"Canvas": {}}], "children": [
      {"name": "ShopDialog", "behaviours": [{"Dialog": {}}], "children": [
        {"name": "Panel", "children": [
          {"name": "PlayBtn", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [300, 120]},
           "components": [{"Image": {"sprite": "button"}}, {"Button": {"handler": "Dialog.Play"}}]},
          {"name": "BuyBtn", "components": [{"Button": {"handler": "Dialog.Buy", "argument": "Pack3"}}]}]}]},
      {"name": "OtherDialog", "behaviours": [{"Dialog": {}}]},
      {"name": "Shortcut", "components": [{"Button": {"handler": "Dialog.Buy", "argument": "Pack1",
                                                       "target": "Canvas/OtherDialog"}}]}]}]})");
  std::string error;
  // Later lines use the found objects without a null check, so a failed load has to end the test
  // here, with the loader's own message.
  ASSERT_TRUE(engine.scenes().loadNow("menu", LoadMode::Single, &error)) << error;

  auto* shop = engine.find("Canvas/ShopDialog")->getComponent<Dialog>();
  auto* other = engine.find("Canvas/OtherDialog")->getComponent<Dialog>();
  auto* play = engine.find("Canvas/ShopDialog/Panel/PlayBtn")->getComponent<Button>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->handlerName, "Dialog.Play");
  EXPECT_EQ(engine.find("Canvas/ShopDialog/Panel/PlayBtn")->getComponent<RectTransform>()->sizeDelta, Vec2(300, 120));
  play->click();
  play->click();
  EXPECT_EQ(shop->plays, 2);

  engine.find("Canvas/ShopDialog/Panel/BuyBtn")->getComponent<Button>()->click();
  EXPECT_EQ(shop->bought, "Pack3");
  // Shortcut sits directly under Canvas and has no Dialog above it, so only its target can supply
  // one. The shop must keep "Pack3", which shows that the call went to one dialog and not to both.
  engine.find("Canvas/Shortcut")->getComponent<Button>()->click();
  EXPECT_EQ(other->bought, "Pack1") << "a target object takes the place of the button's own parents";
  EXPECT_EQ(shop->bought, "Pack3");
}

TEST_F(SceneFixture, TemplateCopiesGetTheirOwnNamesReferencesAndOverrides) {
  // The root has a position of its own, (5, 5, 0), so that a copy failing to replace it would be
  // noticed. The scale is not overridden and has to come through.
  templ("Prefabs/TargetStar", R"({"objects": [
    {"name": "TargetStar", "layer": 9, "transform": {"position": [5, 5, 0], "scale": [0.5, 0.5]},
     "components": [{"SpriteRenderer": {"sprite": "star", "sortingLayer": "Ball"}}],
     "behaviours": [{"Spinner": {"speed": 2, "target": "Glow", "marks": [".", "Glow"]}}],
     "children": [{"name": "Glow", "components": [{"SpriteRenderer": {"sprite": "star", "orderInLayer": 1}}]}]}]})");
  // An override key is a component type, with an object path and a colon in front when it is not
  // on the copy's root: "Spinner" is on the root, "Glow:SpriteRenderer" on the child.
  scene("game", R"({"objects": [
    {"name": "-Meshes", "children": [
      {"template": "Prefabs/TargetStar", "name": "Star1", "position": [1, 2, -8]},
      {"template": "Prefabs/TargetStar", "name": "Star2", "position": [3, 4],
       "fields": {"Spinner": {"speed": 7}, "Glow:SpriteRenderer": {"orderInLayer": 4}}}]}]})");
  std::string error;
  ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single, &error)) << error;

  GameObject* s1 = engine.find("-Meshes/Star1");
  GameObject* s2 = engine.find("-Meshes/Star2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(s1->localPosition(), Vec3(1, 2, -8));
  // Two numbers are enough for a vector here: the missing z of a position becomes 0, while that of
  // a scale, below, becomes 1.
  EXPECT_EQ(s2->localPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(s1->localScale(), Vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(s1->layer(), 9);
  auto* spin1 = s1->getComponent<Spinner>();
  auto* spin2 = s2->getComponent<Spinner>();
  // Each copy is compared with its own Glow; a pointer shared between the copies would fail for
  // one of them.
  EXPECT_EQ(spin1->target, s1->find("Glow"));
  EXPECT_EQ(spin2->target, s2->find("Glow")) << "paths in a template resolve inside each copy";
  ASSERT_EQ(spin1->marks.size(), 2u);
  EXPECT_EQ(spin1->marks[0], s1) << "\".\" names the template's root";
  // Only Star2 overrides the speed, so the 2 here shows that an override stays with its copy and
  // does not reach other copies of the template.
  EXPECT_EQ(spin1->speed, 2);
  EXPECT_EQ(spin2->speed, 7);
  EXPECT_EQ(s1->find("Glow")->getComponent<SpriteRenderer>()->orderInLayer, 1);
  EXPECT_EQ(s2->find("Glow")->getComponent<SpriteRenderer>()->orderInLayer, 4);
  EXPECT_TRUE(spin1->sawTargetAtAwake) << "fields are read before any behaviour wakes";

  // A copy made while the game runs, at a world position under a moved parent.
  GameObject* meshes = engine.find("-Meshes");
  // With the parent at x 10, world x 2 means a local x of -8. If the position were taken as local,
  // the copy would end up at world x 12.
  meshes->setLocalPosition({10, 0, 0});
  GameObject* s3 = loader->templates().instantiate("Prefabs/TargetStar", meshes, Vec3(2, 3, -8));
  ASSERT_NE(s3, nullptr);
  // No name is passed for this copy, so it keeps the name of the template's root.
  EXPECT_EQ(s3->name(), "TargetStar");
  EXPECT_EQ(s3->position(), Vec3(2, 3, -8));
  EXPECT_EQ(s3->getComponent<Spinner>()->target, s3->find("Glow"));
  EXPECT_TRUE(s3->getComponent<Spinner>()->sawTargetAtAwake);
}

TEST_F(SceneFixture, TemplatesNestAndPathsResolveForwardAcrossTheScene) {
  templ("Prefabs/Glow", R"({"objects": [{"name": "Glow", "components": [{"SpriteRenderer": {"sprite": "star"}}]}]})");
  templ("Prefabs/Star", R"({"objects": [{"name": "Star", "children": [{"template": "Prefabs/Glow"}]}]})");
  // Creator comes first but refers to objects listed after it, so its paths can be resolved only
  // once the whole tree exists.
  scene("game", R"({"objects": [
    {"name": "Creator", "behaviours": [{"Spinner": {
       "target": "Canvas/BottomBar/AddTenBall", "button": "Canvas/BottomBar/AddTenBall",
       "marks": ["-Ball", "Canvas/BottomBar"], "steps": [1, 2, 3], "icon": "ball_blue", "turns": 4,
       "prefab": "Prefabs/Star"}}]},
    {"name": "-Ball", "children": [{"template": "Prefabs/Star", "name": "Lonely",
                                   "fields": {"Glow:SpriteRenderer": {"sprite": "ball_blue"}}}]},
    {"name": "Canvas", "children": [{"name": "BottomBar", "children": [
      {"name": "AddTenBall", "components": [{"Button": {}}]}]}]}]})");
  std::string error;
  ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single, &error)) << error;

  auto* creator = engine.find("Creator")->getComponent<Spinner>();
  GameObject* addTen = engine.find("Canvas/BottomBar/AddTenBall");
  // The same path is read in two ways: as an object, and in the next check as the Button component
  // on that object.
  EXPECT_EQ(creator->target, addTen);
  EXPECT_EQ(creator->button, addTen->getComponent<Button>());
  EXPECT_EQ(creator->marks, (std::vector<GameObject*>{engine.find("-Ball"), engine.find("Canvas/BottomBar")}));
  EXPECT_EQ(creator->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(creator->icon, "ball_blue");
  EXPECT_EQ(creator->turns, 4);
  // A template field keeps the path as text; it does not hold a copy of the template.
  EXPECT_EQ(creator->prefab, "Prefabs/Star");
  // The copy of Star is renamed to Lonely, but the inner copy keeps the name Glow from its own
  // template, and the override key in the scene relies on that name.
  GameObject* glow = engine.find("-Ball/Lonely/Glow");
  ASSERT_NE(glow, nullptr) << "a template copy inside a template";
  EXPECT_EQ(glow->getComponent<SpriteRenderer>()->sprite, "ball_blue") << "an outer copy reaches into inner copies";
}

TEST_F(SceneFixture, CheckingBuildsEverythingWakesNothingAndLeavesNothing) {
  templ("Prefabs/Star", R"({"objects": [{"name": "Star", "behaviours": [{"Spinner": {"target": "."}}]}]})");
  scene("menu", R"({"objects": [{"name": "A", "behaviours": [{"Spinner": {"target": "A"}}]},
                                {"template": "Prefabs/Star"}]})");
  LoadReport report;
  // The counter is static and goes on counting across tests, so it is compared with its value from
  // before and not with zero.
  int awakesBefore = Spinner::awakes;
  EXPECT_TRUE(loader->checkFile(sceneFile("menu"), report)) << report.toString();
  EXPECT_TRUE(loader->checkFile((assets / "templates/Prefabs/Star.json").string(), report)) << report.toString();
  // Nothing has been loaded here, so any object found would have been left behind by one of the
  // two checks.
  size_t objects = 0;
  engine.forEachObject([&](GameObject&) { ++objects; });
  EXPECT_EQ(objects, 0u);
  EXPECT_EQ(Spinner::awakes, awakesBefore);
}

// A cache made once serves every engine that is handed it: scenes and templates come from the parsed
// documents even after the files change, and a file the cache could not parse is read and reported
// by the loader as without a cache.
TEST_F(SceneFixture, ParsedDocumentsStandInForTheirFilesAndBrokenFilesAreReadAgain) {
  templ("Prefabs/Mark", R"({"objects": [{"name": "Mark", "transform": {"position": [1, 2, 0]}}]})");
  scene("game", R"({"objects": [{"name": "Root", "children": [{"template": "Prefabs/Mark"}]}]})");
  scene("broken", R"({"objects": [{"name": "Root",)");
  // The cache has to be made after the three files are written and before two of them are
  // overwritten. Its size is 2 because the scene and the template parse, while the cut-off file is
  // left out.
  DocumentCache documents(assets.string());
  EXPECT_EQ(documents.size(), 2u);
  loader->useDocuments(&documents);
  // From here on the disk and the cache disagree, so the names found after loading tell which of
  // them was used.
  scene("game", R"({"objects": [{"name": "Changed"}]})");
  templ("Prefabs/Mark", R"({"objects": [{"name": "Changed"}]})");

  std::string error;
  ASSERT_TRUE(engine.scenes().loadNow("game", LoadMode::Single, &error)) << error;
  ASSERT_NE(engine.find("Root/Mark"), nullptr);
  EXPECT_EQ(engine.find("Root/Mark")->localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(engine.find("Changed"), nullptr);

  // Single mode would replace the loaded scene, so the failure has to be found before the old one
  // is dropped. The file's path in the error shows that the loader went on to the file itself.
  EXPECT_FALSE(engine.scenes().loadNow("broken", LoadMode::Single, &error));
  EXPECT_NE(error.find(sceneFile("broken")), std::string::npos) << error;
  ASSERT_NE(engine.find("Root/Mark"), nullptr) << "a failed scene keeps the scenes there were";
}
