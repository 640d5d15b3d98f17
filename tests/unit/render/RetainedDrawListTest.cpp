// The world's part of the draw list is kept between builds and only what changed is made again:
// after each change of a scripted series, the kept list equals the one a fresh builder makes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Gives the sprites in draw order, so a failed comparison prints which picture is out of place,
// which a hash alone could not tell.
std::vector<std::string> names(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawCommand& c : list.commands) out.push_back(c.sprite);
  return out;
}

}  // namespace

// The steps build on one another: each change is applied to the scene the earlier steps left
// behind, so moving or removing a row changes what the later rows test.
TEST(RetainedDrawList, EqualsAFreshBuildAfterEachChange) {
  Engine e;
  SpriteCatalog catalog;
  SortingLayers layers;
  for (const char* n : {"a", "b", "c", "d", "n", "spark"}) catalog.add(n, 50, 50);
  GameObject* cam = e.createObject("Main Camera");
  cam->setLocalPosition({0, 0, -10});
  Camera* camera = cam->addComponent<Camera>();
  // Two groups of pictures that share one sorting key: the hierarchy decides which draws first.
  GameObject* left = e.createObject("Left");
  GameObject* right = e.createObject("Right");
  // The name doubles as the sprite, so it has to be one of those put into the catalog above, and
  // an entry in the drawn names points straight back to its object.
  auto add = [&](const char* name, GameObject* parent, Vec3 at) {
    GameObject* o = e.createObject(name, parent);
    o->setLocalPosition(at);
    o->addComponent<SpriteRenderer>()->sprite = name;
    return o;
  };
  GameObject* a = add("a", left, {0, 0, 0});
  GameObject* b = add("b", left, {0.2f, 0, 0});
  GameObject* c = add("c", right, {1, 1, 0});
  GameObject* d = add("d", right, {1.2f, 1, 0});
  // Emission stays off so that no particles join the earlier steps; they come only with the burst
  // near the end of the table.
  auto* sparks = e.createObject("Sparks", left)->addComponent<ParticleEmitter>();
  sparks->sprite = "spark";
  sparks->emitting = false;

  // A marker that rides on the camera, with a turning child of its own.
  GameObject* marker = e.createObject("Change", cam);
  // The camera stands at z -10, so the local z of 10 puts the marker at world (-1, -3, 0), in the
  // same plane as the pictures.
  marker->setLocalPosition({-1, -3, 10});
  marker->setLocalScale({0.5f, 0.5f, 1});
  auto* markerLook = marker->addComponent<SpriteRenderer>();
  markerLook->sprite = "d";
  GameObject* spin = e.createObject("Switch", marker);
  // Made once, before the loop, so that whatever it retains from one step is carried into the
  // next.
  DrawListBuilder kept(catalog, layers);
  Vec2 screen{540, 960};
  DrawList list;
  struct Step {
    const char* what;
    // The changes capture the locals by reference and run later in the loop; this is how the last
    // step's new screen size reaches both builders.
    std::function<void()> change;
  } steps[] = {
      {"the first build", [] {}},
      {"nothing changes", [] {}},
      {"a picture moves", [&] { a->setLocalPosition({-1, 0, 0}); }},
      {"a parent moves its pictures", [&] { right->setLocalPosition({0, -2, 0}); }},
      {"a picture fades", [&] { b->getComponent<SpriteRenderer>()->color.a = 0.5f; }},
      {"a picture flips", [&] { b->getComponent<SpriteRenderer>()->flipX = true; }},
      {"a picture changes", [&] { b->getComponent<SpriteRenderer>()->sprite = "n"; }},
      {"a picture is switched off", [&] { b->getComponent<SpriteRenderer>()->visible = false; }},
      {"and on", [&] { b->getComponent<SpriteRenderer>()->visible = true; }},
      {"a picture grows", [&] { b->setLocalScale({2, 2, 1}); }},
      {"a picture moves to another sorting layer", [&] { d->getComponent<SpriteRenderer>()->sortingLayer = "UI layer"; }},
      {"its sorting changes", [&] { c->getComponent<SpriteRenderer>()->orderInLayer = 3; }},
      {"siblings swap places", [&] { b->setSiblingIndex(0); }},
      {"groups swap places", [&] { right->setSiblingIndex(0); }},
      {"a picture moves to the other group", [&] { a->setParent(right); }},
      {"a group hides", [&] { left->setActive(false); }},
      {"it shows again", [&] { left->setActive(true); }},
      // Places are not looked at while hidden: the tree changing meanwhile must still be seen.
      {"a group hides and the groups swap places", [&] {
         // The earlier swap put the right group first, so index 0 is a real move here. The next
         // step only switches the group on, and its build must still pick up the new order.
         left->setActive(false);
         left->setSiblingIndex(0);
       }},
      {"it shows in its new place", [&] { left->setActive(true); }},
      {"a new picture comes first", [&] { add("n", left, {0, 2, 0})->setSiblingIndex(0); }},
      {"a picture goes", [&] {
         // No frames run between the steps, so the pending destroy is applied by hand before the
         // next build. No later step may use this object.
         e.destroy(c);
         e.applyDestroys();
       }},
      {"a renderer is taken off its object", [&] {
         e.destroy(a->getComponent<SpriteRenderer>());
         e.applyDestroys();
       }},
      {"the marker's child turns", [&] { spin->setLocalRotation(30); }},
      {"the marker fades out", [&] { markerLook->color.a = 0; }},
      {"and in", [&] { markerLook->color.a = 1; }},
      {"the marker's child hides", [&] { spin->setActive(false); }},
      {"the marker hides", [&] { marker->setActive(false); }},
      {"it shows", [&] { marker->setActive(true); }},
      {"it hides and shows in one frame", [&] {
         // The active flag ends as it began, so comparing the flag between two builds would show
         // no change at all.
         marker->setActive(false);
         marker->setActive(true);
       }},
      {"it hides for good", [&] { marker->setActive(false); }},
      {"sparks fly", [&] { sparks->burst(3); }},
      {"the camera moves and zooms", [&] {
         cam->setLocalPosition({0.5f, 0, -10});
         camera->orthographicSize = 5;
       }},
      {"the screen changes size", [&] { screen = {1080, 1920}; }},
  };
  std::vector<std::string> before;
  for (const Step& s : steps) {
    s.change();
    kept.build(e, screen, list);
    // A new builder has nothing kept from earlier steps, so its list is the reference. Both
    // builders read the same engine state and screen size, after the change.
    DrawListBuilder fresh(catalog, layers);
    DrawList want;
    fresh.build(e, screen, want);
    EXPECT_EQ(names(list), names(want)) << s.what;
    EXPECT_EQ(list.hash(), want.hash()) << s.what;
    // Stopping at the shorter list avoids reading past its end; a difference in length is already
    // caught by the names above.
    for (size_t i = 0; i < list.commands.size() && i < want.commands.size(); ++i)
      EXPECT_EQ(digestOf(list.commands[i]), commandDigest(want.commands[i])) << s.what << " command " << i;
    // Equality alone would also hold if both builders ignored the hierarchy, so this step must
    // also differ from the previous one: the second picture of the left group, by now drawn as
    // "n", goes ahead of "a".
    if (std::string(s.what) == "siblings swap places") {
      EXPECT_NE(names(list), before) << "the hierarchy decides the order of equal keys";
    }
    before = names(list);
  }
}
