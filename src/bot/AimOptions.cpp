#include "bot/AimOptions.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <optional>

#include "ball/AimRules.h"
#include "ball/ShotPath.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "fx/ClickOverUI.h"
#include "play/mainscript.h"

namespace {
engine::GameObject* ballIn(engine::GameObject* slotObject) {
  Grid* slot = slotObject ? mainscript::SlotOf(slotObject) : nullptr;
  return slot ? slot->Busy() : nullptr;
}

engine::Vec2 launcherPoint() {
  mainscript* m = mainscript::Instance;
  return m && m->boxCatapult ? m->boxCatapult->position().xy() : engine::Vec2{};
}
}  // namespace

engine::GameObject* LauncherBall() {
  mainscript* m = mainscript::Instance;
  return m ? ballIn(m->boxCatapult) : nullptr;
}

engine::GameObject* SecondBall() {
  mainscript* m = mainscript::Instance;
  return m ? ballIn(m->boxSecond) : nullptr;
}

std::vector<float> AimSweep(float step, float limit) {
  std::vector<float> out;
  int n = static_cast<int>(std::floor(limit / step + 1e-4f));
  for (int i = -n; i <= n; ++i) out.push_back(static_cast<float>(i) * step);
  return out;
}

engine::Vec2 AimScreenPoint(engine::Engine& e, float angle) {
  engine::Vec2 P = AimPoint(launcherPoint(), angle, kBotAimDistance);
  auto* cam = engine::Camera::main(e);
  return cam ? cam->worldToScreen(P, e.input().screenSize()) : P;
}

namespace {
// The board as the bot's tracing reads it: cells from the grid's origin taken once per sweep.
struct SweepBoard {
  const ShotGrid& g;
  const std::vector<uint8_t>& taken;  // by row and column, when the sweep took them (else empty)
  const ShotGridSureCells* sure;      // the grid's cells away from their borders (null: no step is skipped)
  void cellAt(float py, float px, int& row, int& col) const { ShotGridCellAt(g, py, px, row, col); }
  bool surelyAt(float py, float px, int& row, int& col) const { return sure && sure->surelyAt(py, px, row, col); }
  int stepsInside(double x, double y, double dx, double dy, int row, int col, float left, float right) const {
    return sure ? sure->stepsInside(x, y, dx, dy, row, col, left, right) : 0;
  }
  // Cells read, when a memo keeps them (a cell read again at once is noted once).
  std::vector<std::pair<uint32_t, bool>>* reads = nullptr;
  // Read at almost every step of a path: kept inline in the tracing.
  [[gnu::always_inline]] bool occupied(int row, int col) const {
    if (taken.empty()) return BallCreator::GetBallObject(row, col) != nullptr;
    if (row < 0 || row >= g.maxRow || col < 0 || col >= g.columns) return false;
    auto i = static_cast<uint32_t>(row * g.columns + col);
    bool held = taken[i] != 0;
    if (reads && (reads->empty() || reads->back().first != i)) reads->emplace_back(i, held);
    return held;
  }
};

bool sameBits(engine::Vec2 a, engine::Vec2 b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}

// The numbers of the grid the tracing reads (all of them: the path is a function of these, its
// start and target, and the cells it reads).
void geometryOf(const ShotGrid& g, float (&out)[8]) {
  const float v[8] = {g.ballradius, g.cuowei, g.baseX, g.baseY, g.leftWall, g.rightWall,
                      static_cast<float>(g.columns), static_cast<float>(g.maxRow)};
  std::copy(std::begin(v), std::end(v), std::begin(out));
}

// What stays the same for every angle of one sweep: the board, the launcher and the camera.
struct Sweep {
  engine::Engine& e;
  engine::Camera* cam = nullptr;
  engine::Vec2 launcher{};
  engine::Vec2 ballStart{};
  ShotGrid grid;
  bool ready = false;
  bool pointersKept = false;   // the memo's pointer points hold for this sweep (see keepPointers)
  std::vector<uint8_t> taken;  // the board's cells that hold a ball (see takeBoard)
  std::optional<ShotGridSureCells> sure;  // set with taken (see takeBoard)
  // The game's pointer-over-interface test, laid out at the sweep's first need of it.
  mutable std::optional<engine::UiTargets> ui;

  explicit Sweep(engine::Engine& engine) : e(engine) {
    BallCreator* creator = BallCreator::Instance;
    engine::GameObject* o = LauncherBall();
    ball* b = o ? o->getComponent<ball>() : nullptr;
    if (!creator || !b) return;
    cam = engine::Camera::main(e);
    launcher = launcherPoint();
    ballStart = o->position().xy();
    grid.ballradius = BallCreator::ballradius;
    grid.cuowei = BallCreator::cuowei;
    grid.baseX = creator->baseBubbleX();
    grid.baseY = creator->baseBubbleY();
    grid.leftWall = b->leftBorder;
    grid.rightWall = b->rightBorder;
    grid.columns = BallCreator::columns;
    grid.maxRow = BallCreator::MAX_ROW;
    ready = true;
  }

  bool aim(float angle, AimOption& out, AimMemo::Path* memo = nullptr, AimMemo* counts = nullptr) const {
    if (!ready) return false;
    engine::Vec2 screen, P;
    bool steep = false;
    if (memo && pointersKept && memo->pointed) {
      screen = memo->pointer;
      P = memo->aimed;
      steep = memo->steep;
    } else {
      engine::Vec2 screenSize = e.input().screenSize();
      engine::Vec2 world = AimPoint(launcher, angle, kBotAimDistance);
      screen = cam ? cam->worldToScreen(world, screenSize) : world;
      // The world point the game reads back from the pointer.
      P = cam ? cam->screenToWorld(screen, screenSize) : screen;
      steep = AimSteepEnough(launcher, P, ball::ballHeight());
      if (memo) {
        memo->pointed = true;
        memo->pointer = screen;
        memo->aimed = P;
        memo->steep = steep;
      }
    }
    if (!steep) return false;
    if (ClickOverUI::Instance && overInterface(screen)) return false;
    int row = -1, col = -1;
    if (memo && counts && sameAsBefore(*memo, P)) {
      ++counts->reused;
      row = memo->row;
      col = memo->col;
    } else {
      SweepBoard board{grid, taken, sure ? &*sure : nullptr};
      if (memo && counts && !taken.empty()) {
        ++counts->traced;
        memo->traced = false;
        memo->reads.clear();
        board.reads = &memo->reads;
      }
      ShotPathResult path = TraceShotPathOn(grid, board, ballStart, P, kNoReboundLimit);
      row = path.row;
      col = path.col;
      if (board.reads) {
        memo->traced = true;
        geometryOf(grid, memo->geometry);
        memo->start = ballStart;
        memo->target = P;
        memo->row = row;
        memo->col = col;
      }
    }
    if (row < 0 || col < 0) return false;
    out.angle = angle;
    out.screen = screen;
    out.row = row;
    out.col = col;
    return true;
  }

  // True when the path kept in the memo was traced over the same geometry, start and target and
  // every cell it read still reads the same: tracing it again would give the same landing.
  bool sameAsBefore(const AimMemo::Path& memo, engine::Vec2 target) const {
    if (!memo.traced || taken.empty()) return false;
    float geometry[8];
    geometryOf(grid, geometry);
    // Bit for bit: a signed zero or a last bit may lead the steps elsewhere.
    if (std::memcmp(geometry, memo.geometry, sizeof geometry) != 0) return false;
    if (!sameBits(memo.start, ballStart) || !sameBits(memo.target, target)) return false;
    for (const auto& [cell, held] : memo.reads)
      if ((taken[cell] != 0) != held) return false;
    return true;
  }

  // Reads which cells hold a ball once, for a sweep of many angles over a board that stays as it is.
  void takeBoard() {
    if (!ready) return;
    taken.assign(static_cast<size_t>(grid.maxRow) * static_cast<size_t>(grid.columns), 0);
    for (int r = 0; r < grid.maxRow; ++r)
      for (int c = 0; c < grid.columns; ++c)
        taken[static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + static_cast<size_t>(c)] =
            BallCreator::GetBallObject(r, c) != nullptr;
    sure.emplace(grid);
  }

  // Compares what the pointer points depend on with the memo's key: when it is the same the memo's
  // points are kept, otherwise they are dropped and the key is renewed.
  void keepPointers(AimMemo& memo) {
    if (!ready) return;
    engine::Vec2 screenSize = e.input().screenSize();
    engine::Vec2 c = cam ? cam->center() : engine::Vec2{};
    const float key[10] = {launcher.x, launcher.y, screenSize.x, screenSize.y, c.x, c.y,
                           cam ? cam->orthographicSize : 0.0f, cam ? cam->bottomInset : 0.0f,
                           ball::ballHeight(), cam ? 1.0f : 0.0f};
    pointersKept = std::memcmp(key, memo.pointerKey, sizeof key) == 0;
    if (pointersKept) return;
    std::memcpy(memo.pointerKey, key, sizeof key);
    for (AimMemo::Path& p : memo.paths) p.pointed = false;
  }

  bool overInterface(engine::Vec2 screen) const {
    if (!ui) ui.emplace(ClickOverUI::Instance->gameObject()->engine(), e.input().screenSize());
    return ui->hits(screen);
  }
};
}  // namespace

bool AimAt(engine::Engine& e, float angle, AimOption& out) { return Sweep(e).aim(angle, out); }

std::vector<AimOption> AimOptions(engine::Engine& e, const std::vector<float>& angles, AimMemo* memo) {
  std::vector<AimOption> out;
  out.reserve(angles.size());
  Sweep sweep(e);
  if (angles.size() > 1) sweep.takeBoard();
  if (memo && memo->angles != angles) {
    memo->angles = angles;
    memo->paths.assign(angles.size(), {});
  }
  if (memo) sweep.keepPointers(*memo);
  AimOption a;
  for (size_t i = 0; i < angles.size(); ++i)
    if (sweep.aim(angles[i], a, memo ? &memo->paths[i] : nullptr, memo)) out.push_back(a);
  return out;
}
