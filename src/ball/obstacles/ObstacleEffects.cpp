/*
 * Puts three obstacle moments on the board: smoke at a dead ball, a flash and recolouring for
 * freed ice, and new boss-mode balls under clouds. The looks are built once and handed to
 * SpawnEffect, while the choice of colour, row and column is left to the functions of
 * ObstacleRules. The recolouring alone waits, in a routine started by TurnIceColored.
 */
#include "ball/obstacles/ObstacleEffects.h"

#include "ball/ball.h"
#include "ball/obstacles/DarkCloud.h"
#include "ball/obstacles/ObstacleRules.h"
#include "ball/power/EffectSpawn.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimation.h"
#include "fx/SoundBase.h"
#include "play/mainscript.h"

namespace {
// Seconds between the ice flash and the new colour.
constexpr double kIceDelay = 0.025;
// New balls per boss-mode spawn.
constexpr int kBossSpawnPasses = 3;

const EffectLook& deadSmokeLook() {
  static const EffectLook look{"prefab/DeadSmoke", "DeadSmoke(Clone)", EffectFrames("dead_smoke", 4), 4, "Ball", 70};
  return look;
}
const EffectLook& iceFlashLook() {
  static const EffectLook look{"Prefabs/IcePoEffect", "IcePoEffect(Clone)", EffectFrames("icepop", 6), 20, "Ball", 50};
  return look;
}
const EffectLook& darkCloudLook() {
  static const EffectLook look{"DarkCloud", "DarkCloud(Clone)", {"dark_cloud"}, 1, "Ball", 20};
  return look;
}

// Both lists are taken by value because the routine resumes after the caller's own lists may be
// gone. Entry i of kinds belongs to entry i of balls, and the shorter list sets the end.
engine::Routine iceTurns(BallList balls, std::vector<BallColor> kinds) {
  co_await engine::wait(kIceDelay);
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newice);
  for (size_t i = 0; i < balls.size() && i < kinds.size(); ++i) {
    engine::GameObject* o = balls[i].get();
    auto* look = o ? o->getComponent<ColorBallScript>() : nullptr;
    if (!look) continue;
    const BallColor c = IceColorFor(kinds[i]);
    // Kind 9 becomes colour 2, for example; a kind outside both coloured ranges comes back as none
    // and leads to the random colour.
    if (c == BallColor::none)
      look->ChangeRandomColor();
    else
      look->SetColor(static_cast<int>(c));
  }
}
}  // namespace

void ShowDeadSmoke(ball& dead) {
  engine::Vec3 p = dead.gameObject()->position();
  // Lifetime 0 means SpawnEffect schedules no removal.
  SpawnEffect(dead.engine(), deadSmokeLook(), nullptr, {p.x, p.y, -8}, 0);
  if (mainscript* m = mainscript::Instance) m->DestoryDeadSmoke();
}

void TurnIceColored(ball& owner, const BallList& iceballs, const std::vector<BallColor>& icecolors) {
  engine::Engine& e = owner.engine();
  for (const BallRef& ref : iceballs) {
    engine::GameObject* o = ref.get();
    if (!o) continue;
    engine::Vec3 p = o->position();
    // Six frames at 20 a second last 0.3 s, so the flash is removed as its animation runs out.
    engine::GameObject* flash = SpawnEffect(e, iceFlashLook(), nullptr, {p.x, p.y, -8}, 6 / 20.0f);
    if (engine::GameObject* po = flash->find("PoObj"))
      if (auto* anim = po->getComponent<engine::SpriteAnimation>()) anim->play();
  }
  // The turn is owned by nobody: the shot ball may pop before it comes.
  e.routines().start(iceTurns(iceballs, icecolors), nullptr);
}

void SpawnBossModeBalls(ball& shot) {
  BallCreator* creator = BallCreator::Instance;
  if (!creator) return;
  engine::Engine& e = shot.engine();
  auto occupied = [](int r, int c) { return BallCreator::GetBallObject(r, c) != nullptr; };
  auto around = [&shot](int r, int c) { return shot.hasBubbleAroundMe(r, c); };
  std::vector<int> rows = BossSpawnRows(BallCreator::rows, [&](int r) {
    int n = 0;
    for (int c = 0; c < BallCreator::columns; ++c) n += occupied(r, c) ? 1 : 0;
    return n;
  });
  if (rows.empty()) return;
  engine::GameObject* meshes = e.find("-Meshes");
  // The rows are chosen once for all passes, but the columns are worked out on each pass from the
  // board as it then stands.
  for (int pass = 0; pass < kBossSpawnPasses; ++pass) {
    const int r = rows[BossSpawnPick(static_cast<int>(rows.size()), e.random())];
    std::vector<int> cols = BossSpawnColumns(r, occupied, around);
    // A row without a usable cell still uses up its pass, so fewer than three balls may appear.
    if (cols.empty()) continue;
    const int c = cols[BossSpawnPick(static_cast<int>(cols.size()), e.random())];
    engine::GameObject* cell = creator->GetSquare(r, c);
    engine::Vec3 at = cell ? cell->position() : creator->posByYX(r, c);
    engine::GameObject* fresh = creator->createBall(at, static_cast<int>(BallColor::random), false, r, c);
    if (!fresh) continue;
    engine::GameObject* cloud = SpawnEffect(e, darkCloudLook(), meshes, fresh->position(), 0);
    // Added just when the copy lacks one, as the copy built in code does; a second one would start
    // another turn and another timed destroy on the same cloud.
    if (!cloud->getComponent<DarkCloud>()) cloud->addComponent<DarkCloud>();
  }
}
