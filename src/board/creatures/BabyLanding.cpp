// The landing of a freed baby animal beside its mother.
#include "board/creatures/BabyLanding.h"

#include <string>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/scene/SceneLoader.h"
#include "play/GameObjects.h"

namespace {
constexpr const char* kBabyTemplate = "Prefabs/BabyDown";

std::string describe(engine::Vec3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// On arrival: no more flight animation, no glow, upright.
void BabyDownComplete(engine::GameObject* baby) {
  // A baby can carry several animations, and one left running could go on changing its picture
  // after landing.
  for (auto* anim : baby->getComponents<engine::SpriteAnimation>()) anim->stop();
  if (engine::GameObject* shan = baby->find("Shan")) {
    for (auto* anim : shan->getComponents<engine::SpriteAnimation>()) anim->stop();
    shan->setActive(false);
  }
  baby->setLocalRotation(0);
}
}  // namespace

// Each draw removes its entry from the caller's list, which is why no spot repeats while entries
// remain: from {2, 0, 1}, i = 1 returns 0 and leaves {2, 1}. Once the list is empty, spots may
// repeat.
int PickBabySpot(std::vector<int>& offsets, int spotCount, engine::Random& random) {
  if (!offsets.empty()) {
    int i = random.range(0, static_cast<int>(offsets.size()));
    int spot = offsets[i];
    offsets.erase(offsets.begin() + i);
    return spot;
  }
  if (spotCount <= 0) return -1;
  return random.range(0, spotCount);
}

// Creates a baby at the given position under "FaSheParent" and flies it to a landing spot. The
// shuffled offsets are a static of BallCreator, so successive calls share one list and use it up
// together.
void ball::BabyJiangLuo(engine::Vec3 position) {
  engine::Engine& e = engine();
  BallCreator* creator = BallCreator::Instance;
  engine::GameObject* parent = FindAny(e, "Main Camera/FaSheParent");
  auto* loader = engine::SceneLoader::of(e);
  // Checked before a spot is picked, so a call that fails here does not use up an offset.
  if (!creator || !parent || !loader) {
    engine::Log::warning("[BabyPos] no landing place for the freed baby");
    return;
  }
  int count = static_cast<int>(creator->allbabyposobj.size());
  int spot = PickBabySpot(BallCreator::babyposoffsets, count, e.random());
  // An offset is not limited by count, so both bounds are tested; the -1 for no spots ends up as
  // null as well.
  engine::GameObject* spotObject = spot >= 0 && spot < count ? creator->allbabyposobj[spot] : nullptr;
  if (!spotObject) {
    engine::Log::warning("[BabyPos] no landing spot for the freed baby");
    return;
  }
  engine::GameObject* baby = loader->templates().instantiate(kBabyTemplate, parent);
  if (!baby) return;
  // BabyJumpAnimation finds landed babies by this exact name, so the two have to change together.
  baby->setName("BabyDown(Clone)");
  engine::Vec3 to = spotObject->position();
  engine::Log::info("[BabyPos]" + describe(to));
  // Taking z from the spot at once keeps the baby at one depth for the whole flight.
  baby->setPosition({position.x, position.y, to.z});
  baby->setActive(true);
  // The flight lasts 2 seconds or more and the baby may be destroyed meanwhile, so the callback
  // holds a handle and checks it instead of keeping a plain pointer.
  engine::Handle<engine::GameObject> ref = baby;
  e.tweens()
      .move(baby, to, 2 + e.random().value())
      .setEase(engine::Ease::OutQuad)
      .onComplete([ref] {
        if (engine::GameObject* b = ref.get()) BabyDownComplete(b);
      });
}
