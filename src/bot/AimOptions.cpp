#include "bot/AimOptions.h"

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
  bool occupied(int row, int col) const {
    if (taken.empty()) return BallCreator::GetBallObject(row, col) != nullptr;
    if (row < 0 || row >= g.maxRow || col < 0 || col >= g.columns) return false;
    return taken[static_cast<size_t>(row) * static_cast<size_t>(g.columns) + static_cast<size_t>(col)] != 0;
  }
};

// What stays the same for every angle of one sweep: the board, the launcher and the camera.
struct Sweep {
  engine::Engine& e;
  engine::Camera* cam = nullptr;
  engine::Vec2 launcher{};
  engine::Vec2 ballStart{};
  ShotGrid grid;
  bool ready = false;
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

  bool aim(float angle, AimOption& out) const {
    if (!ready) return false;
    engine::Vec2 screenSize = e.input().screenSize();
    engine::Vec2 world = AimPoint(launcher, angle, kBotAimDistance);
    engine::Vec2 screen = cam ? cam->worldToScreen(world, screenSize) : world;
    // The world point the game reads back from the pointer.
    engine::Vec2 P = cam ? cam->screenToWorld(screen, screenSize) : screen;
    if (!AimSteepEnough(launcher, P, ball::ballHeight())) return false;
    if (ClickOverUI::Instance && overInterface(screen)) return false;
    SweepBoard board{grid, taken, sure ? &*sure : nullptr};
    ShotPathResult path = TraceShotPathOn(grid, board, ballStart, P, kNoReboundLimit);
    if (!path.landed()) return false;
    out.angle = angle;
    out.screen = screen;
    out.row = path.row;
    out.col = path.col;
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

  bool overInterface(engine::Vec2 screen) const {
    if (!ui) ui.emplace(ClickOverUI::Instance->gameObject()->engine(), e.input().screenSize());
    return ui->hits(screen);
  }
};
}  // namespace

bool AimAt(engine::Engine& e, float angle, AimOption& out) { return Sweep(e).aim(angle, out); }

std::vector<AimOption> AimOptions(engine::Engine& e, const std::vector<float>& angles) {
  std::vector<AimOption> out;
  out.reserve(angles.size());
  Sweep sweep(e);
  if (angles.size() > 1) sweep.takeBoard();
  AimOption a;
  for (float angle : angles)
    if (sweep.aim(angle, a)) out.push_back(a);
  return out;
}
