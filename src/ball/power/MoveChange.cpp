/*
 * Carries a change of the move limit from marked balls to the counter. The effects made by
 * GetMinusEffect and GetAddEffect are passed to ShowMinusAddEffect, whose routine swells each one
 * and flies it to the counter. applyMoveChange then removes them, changes the limit and clears
 * BallCreator::checking; with no counter or no living first effect it runs without the flight.
 */
#include "ball/power/MoveChange.h"

#include <memory>
#include <string>

#include "ball/ball.h"
#include "ball/power/EffectSpawn.h"
#include "board/BallCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

namespace {
engine::GameObject* markEffect(ball& b, const char* templatePath, const char* name, const char* sprite) {
  EffectLook look{templatePath, name, {sprite}, 1, "UI layer", 10};
  engine::Vec3 p = b.gameObject()->position();
  return SpawnEffect(b.engine(), look, nullptr, {p.x, p.y, -8}, 0);
}

using EffectList = std::vector<engine::Handle<engine::GameObject>>;

// Adds to the current limit, so it must run once per change; the routine reaches it either
// directly or through the one callback.
void applyMoveChange(const EffectList& effects, int toAddLimit) {
  for (const auto& h : effects)
    if (engine::GameObject* o = h.get()) o->engine().destroy(o);
  LevelData::SetLimitAmount(LevelData::LimitAmount() + static_cast<float>(toAddLimit));
  if (mainscript* m = mainscript::Instance) m->handleAddNewBalls(true);
  BallCreator::checking = false;
}

engine::Routine moveChange(engine::Engine& e, EffectList effects, int toAddLimit) {
  co_await engine::endOfFrame();
  engine::GameObject* camera = e.find("Main Camera");
  engine::GameObject* counter = camera ? camera->find("Change") : nullptr;
  const float f = e.random().range(0.9f, 1.1f);
  engine::GameObject* first = effects.empty() ? nullptr : effects.front().get();
  if (!counter || !first) {
    if (!counter) engine::Log::warning("[Game] no move counter \"Main Camera/Change\"; the moves change at once");
    applyMoveChange(effects, toAddLimit);
    co_return;
  }
  const engine::Vec3 c = counter->position();
  // A single f serves the whole group, so the effects meet at one point: a counter at x = 4 puts
  // it between 3.6 and 4.4.
  const engine::Vec3 to{c.x * f, c.y, c.z};
  // The callback fires after this routine has ended, so it needs a list of its own to keep.
  auto all = std::make_shared<EffectList>(effects);
  // Counts down to 0 without wrapping the unsigned index. Effect 0 was found alive above and
  // nothing waits in between, so its sequence is sure to get the callback.
  for (size_t i = effects.size(); i-- > 0;) {
    engine::GameObject* o = effects[i].get();
    if (!o) continue;
    o->setName(std::to_string(i));
    const engine::Vec3 s = o->localScale();
    // Each sequence lasts 0.25 + 0.25 + 0.8 = 1.3 s.
    engine::Sequence& seq = e.tweens().sequence();
    seq.append(e.tweens().scale(o, {s.x * 1.2f, s.y * 1.2f, s.z}, 0.25f));
    seq.append(e.tweens().scale(o, s, 0.25f));
    seq.append(e.tweens().move(o, to, 0.8f));
    // A callback at the end of the timeline (the last part's own completion can be lost to rounding).
    if (i == 0) seq.appendCallback([all, toAddLimit] { applyMoveChange(*all, toAddLimit); });
  }
}
}  // namespace

engine::GameObject* GetMinusEffect(ball& b) {
  return markEffect(b, "Prefabs/MinusEffect", "MinusEffect(Clone)", "minus_effect");
}

engine::GameObject* GetAddEffect(ball& b) { return markEffect(b, "Prefabs/AddEffect", "AddEffect(Clone)", "add_effect"); }

void ShowMinusAddEffect(std::vector<engine::GameObject*> list, int toAddLimit) {
  if (!engine::Engine::hasCurrent()) return;
  engine::Engine& e = engine::Engine::current();
  // The raw pointers become handles before the routine's first wait, so an effect destroyed
  // meanwhile is skipped.
  EffectList effects(list.begin(), list.end());
  e.routines().start(moveChange(e, std::move(effects), toAddLimit), nullptr);
}
