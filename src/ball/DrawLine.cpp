/*
 * Each frame with the finger held, the pointer becomes a world point, aimValid accepts or refuses
 * it, and the traced path is reduced to three waypoints joined by two strings of dots. The cell
 * where the path lands then drives the preview of what a power ball would take. Any refused aim
 * hides the dots and removes the preview. Dots are made once and reused, while preview marks are
 * created and destroyed as the landing cell changes. The preview borrows the static lists and
 * walked flags of BallCreator and the balls, clearing the lists when it is done.
 */
#include "ball/DrawLine.h"

#include <algorithm>

#include "ball/AimRules.h"
#include "ball/BoardRules.h"
#include "ball/LinePoint.h"
#include "ball/PowerBallHooks.h"
#include "ball/ShotPath.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

namespace {
// World units between dots, about 0.67, so a full string of 20 dots reaches about 12.7 units from
// its first dot.
constexpr float kDotSpacing = 1 / 1.5f;
// A plain ball without the strong aim line shows this many dots after the first rebound.
constexpr int kShortSecondSegment = 3;

void setSprite(engine::GameObject* o, const std::string& sprite) {
  if (!o) return;
  if (auto* sr = o->getComponent<engine::SpriteRenderer>()) sr->sprite = sprite;
}
}  // namespace

DrawLine* DrawLine::Find(engine::Engine& e) {
  engine::GameObject* o = e.find("Line");
  return o ? o->getComponent<DrawLine>() : nullptr;
}

void DrawLine::readFields(engine::FieldReader& r) {
  pointer = r.templatePath("pointer", pointer);
  r.read("usenewpointer", usenewpointer);
  r.read("col", col);
  pointerdefault = r.sprite("pointerdefault", pointerdefault);
  pointerblue = r.sprite("pointerblue", pointerblue);
  pointergreen = r.sprite("pointergreen", pointergreen);
  pointerred = r.sprite("pointerred", pointerred);
  pointerviolet = r.sprite("pointerviolet", pointerviolet);
  pointeryellow = r.sprite("pointeryellow", pointeryellow);
  pointerline = r.sprite("pointerline", pointerline);
  pointercolor = r.sprite("pointercolor", pointercolor);
  pointerbomb = r.sprite("pointerbomb", pointerbomb);
  pointerup = r.sprite("pointerup", pointerup);
  paoli = r.object("paoli");
  paowai = r.object("paowai");
  normalpaoli = r.sprite("normalpaoli", normalpaoli);
  normalpaowai = r.sprite("normalpaowai", normalpaowai);
  tappaoli = r.sprite("tappaoli", tappaoli);
  tappaowai = r.sprite("tappaowai", tappaowai);
  firepaoli = r.sprites("firepaoli");
  firepaowai = r.sprites("firepaowai");
  longaimeffect = r.object("longaimeffect");
  aimframes = r.sprites("aimframes");
  ShowBoostEffect = r.object("ShowBoostEffect");
  ShowBoostEmptyEffect = r.object("ShowBoostEmptyEffect");
}

// The glow is a child one sorting step below its dot (19 under 20), so it shows behind it. It
// starts inactive, and LinePoint keeps the pointer through which EnableAimLineStrong finds it.
engine::GameObject* DrawLine::makeDot() {
  engine::GameObject* dot = engine().createObject("pointer", gameObject());
  dot->setPosition(gameObject()->position());
  auto* sr = dot->addComponent<engine::SpriteRenderer>();
  sr->sprite = pointerdefault;
  sr->sortingLayer = "Ball";
  sr->orderInLayer = 20;
  engine::GameObject* glow = engine().createObject("lightbg", dot);
  glow->setLocalPosition({0, 0, 0});
  auto* gsr = glow->addComponent<engine::SpriteRenderer>();
  gsr->sprite = "pointer_glow";
  gsr->sortingLayer = "Ball";
  gsr->orderInLayer = 19;
  glow->setActive(false);
  dot->addComponent<LinePoint>()->lightbg = glow;
  return dot;
}

void DrawLine::GeneratePoints() {
  pointers.clear();
  pointers2.clear();
  for (int i = 0; i < kDots; ++i) pointers.push_back(makeDot());
  for (int i = 0; i < kDots; ++i) pointers2.push_back(makeDot());
  pointsHidden_ = false;  // new dots start shown
}

void DrawLine::awake() {
  onMessage("EnableAimLineStrong", [this] { EnableAimLineStrong(); });
  onMessage("StartFireEffect", [this] { StartFireEffect(); });
}

// The dots must exist before the first layout, and that layout is hidden at once because no aim is
// held yet. Without a catapult object launchpos stays at the origin. The ball height stored here
// feeds the steepness test in aimValid.
void DrawLine::start() {
  GeneratePoints();
  GeneratePositionsPoints();
  HidePoints();
  engine::Vec3 p = gameObject()->position();
  waypoints[0] = {p.x, p.y};
  waypoints[1] = {p.x, p.y + 5};
  mainscript* m = mainscript::Instance;
  engine::GameObject* box = m && m->boxCatapult ? m->boxCatapult : engine().find("boxCatapult");
  if (box) launchpos = box->position();
  float h = ball::ballHeight();
  ballsize = {h, h, 0};
}

void DrawLine::HidePoints() {
  // The flag saves walking 40 dots on every idle frame. It must be cleared wherever a dot is
  // switched on, as layDots does, or this early return would leave dots on screen.
  if (pointsHidden_) return;
  for (auto* d : pointers) d->setActive(false);
  for (auto* d : pointers2) d->setActive(false);
  pointsHidden_ = true;
}

void DrawLine::setLauncherPictures(const std::string& inner, const std::string& outer) {
  setSprite(paoli, inner);
  setSprite(paowai, outer);
}

// The angle test comes early because it is plain arithmetic, while PointerOverUI may lay out the
// interface. Aiming is also refused while the board is changing or checking, when the cells the
// path would be traced against may still move.
bool DrawLine::aimValid(engine::Vec2 P) const {
  if (!draw) return false;
  if (!AimSteepEnough(launchpos.xy(), P, ballsize.y)) return false;
  GameState s = GamePlay::GameStatus();
  if (s != GameState::Playing && s != GameState::WaitForTarget2) return false;
  mainscript* m = mainscript::Instance;
  if ((m && m->gameOver) || PointerOverUI(engine())) return false;
  if (BallCreator::changing || BallCreator::checking) return false;
  return s != GameState::BlockedGame;
}

void DrawLine::removePreview() {
  UnmarkBoostEffectBalls();
  lastLastEmptyX = lastLastEmptyY = -1;
}

void DrawLine::update() {
  engine::Engine& e = engine();
  const engine::Input& in = e.input();
  if (in.pointerDown()) {
    draw = true;
  } else if (in.pointerUp()) {
    draw = false;
    setLauncherPictures(normalpaoli, normalpaowai);
    removePreview();
  }
  if (!draw) {
    // No finger held: no aim, so nothing to trace and the pointer's place does not matter.
    HidePoints();
    removePreview();
    return;
  }
  // The over-interface test only matters while the finger is held.
  if (!PointerOverUI(e)) SetActiveAt(e, "Canvas/MenuSettings", false);

  engine::Vec2 P = PointerWorld(e);
  BallCreator* creator = BallCreator::Instance;
  mainscript* m = mainscript::Instance;
  if (!aimValid(P) || !creator || !m) {
    HidePoints();
    removePreview();
    return;
  }
  setLauncherPictures(tappaoli, tappaowai);
  // KeyAim reads this static angle to start turning from the current aim. aimValid has already
  // required P to lie above the launcher, so the division by height inside AimAngle is never by
  // zero.
  fasheangle = AimAngle(launchpos.xy(), P);
  waypoints[0] = launchpos.xy();
  ShotPathResult path = TraceShotPath(BoardShotGrid(*creator, m->leftWall, m->rightWall), launchpos.xy(), P, 2);
  aimRow = path.row;
  aimCol = path.col;
  // Unused segments are collapsed to zero length, for which layDots shows nothing. A path that
  // does not land collapses both; a direct hit uses only the first; one rebound uses both, ending
  // at the stop. With two rebounds the dots end at the second one, although the landing cell
  // beyond it still feeds the preview.
  if (!path.landed()) {
    waypoints[1] = waypoints[2] = waypoints[0];
  } else if (path.rebounds.empty()) {
    waypoints[1] = waypoints[2] = path.stop;
  } else if (path.rebounds.size() == 1) {
    waypoints[1] = path.rebounds[0];
    waypoints[2] = path.stop;
  } else {
    waypoints[1] = path.rebounds[0];
    waypoints[2] = path.rebounds[1];
  }
  GeneratePositionsPoints();
  // X holds the column and Y the row. Rebuilding only when the cell changes avoids destroying and
  // creating all marks on each frame of a steady aim.
  if (path.col != lastLastEmptyX || path.row != lastLastEmptyY) ShowBoostEffectBalls(path.col, path.row);
  lastLastEmptyX = path.col;
  lastLastEmptyY = path.row;
}

engine::GameObject* DrawLine::launcherBall() const {
  mainscript* m = mainscript::Instance;
  Grid* slot = m ? mainscript::SlotOf(m->boxCatapult) : nullptr;
  return slot ? slot->Busy() : nullptr;
}

void DrawLine::layDots(std::vector<engine::GameObject*>& dots, engine::Vec2 from, engine::Vec2 to, int limit,
                       const std::string& sprite) {
  // A zero-length segment gets a zero direction instead of a division by zero, and the strict test
  // in the loop then lays no dot. A length of 5 lays eight dots, at 0 to about 4.67, since the
  // ninth would sit at 5.33.
  engine::Vec2 d = to - from;
  float L = d.length();
  engine::Vec2 u = L <= 0.00001f ? engine::Vec2{} : d / L;
  mainscript* m = mainscript::Instance;
  // Without a mainscript the limit is so high that no dot is cut off.
  float top = m ? m->topBorder : 1e30f;
  LinePoint* previous = nullptr;
  for (int i = 0; i < static_cast<int>(dots.size()) && i < limit && L > i * kDotSpacing; ++i) {
    engine::GameObject* dot = dots[i];
    engine::Vec2 p = from + u * (i * kDotSpacing);
    dot->setActive(true);
    pointsHidden_ = false;
    dot->setPosition({p.x, p.y, 0});
    // A dot at or above the top border is switched off again but keeps its place in the chain of
    // LinePoints.
    if (p.y >= top) dot->setActive(false);
    if (auto* sr = dot->getComponent<engine::SpriteRenderer>()) {
      if (usenewpointer)
        sr->sprite = sprite;
      else
        sr->color = col;
    }
    // Each dot first points at itself and is redirected once its successor is placed. For dots A,
    // B, C the targets become B, C, C, so the last one has nowhere further to go.
    if (auto* lp = dot->getComponent<LinePoint>()) {
      lp->startPoint = p;
      lp->nextPoint = p;
      if (previous) previous->nextPoint = p;
      previous = lp;
    }
  }
}

// With an empty launcher the default sprite is used and col keeps its former value. A ball in the
// launcher resets col to white, which matters only when usenewpointer is off and dots are tinted
// instead of given a sprite.
void DrawLine::GeneratePositionsPoints() {
  std::string S = pointerdefault;
  bool power = false;
  if (engine::GameObject* o = launcherBall()) {
    col = engine::Color::white();
    ball* b = o->getComponent<ball>();
    switch (b ? b->ball_color : BallColor::none) {
      case BallColor::blue: S = pointerblue; break;
      case BallColor::green: S = pointergreen; break;
      case BallColor::red: S = pointerred; break;
      case BallColor::violet: S = pointerviolet; break;
      case BallColor::yellow: S = pointeryellow; break;
      case BallColor::line: S = pointerline; power = true; break;
      case BallColor::color: S = pointercolor; power = true; break;
      case BallColor::bomb: S = pointerbomb; power = true; break;
      case BallColor::up: S = pointerup; power = true; break;
      default: break;
    }
  }
  lastsprite = S;
  // layDots only switches on the dots it needs, so without this a shorter line would keep the tail
  // of the longer one before it.
  HidePoints();
  layDots(pointers, waypoints[0], waypoints[1], kDots, S);
  // Power balls always get the full second string; other balls get three dots unless the strong
  // aim flag is set.
  bool longSecond = power || mainscript::aimstrongflag;
  layDots(pointers2, waypoints[1], waypoints[2], longSecond ? kDots : kShortSecondSegment, S);
}

// Glows are switched on for hidden dots too, so later layouts need not touch them.
void DrawLine::EnableAimLineStrong() {
  for (auto* d : pointers)
    if (auto* lp = d->getComponent<LinePoint>(); lp && lp->lightbg) lp->lightbg->setActive(true);
  for (auto* d : pointers2)
    if (auto* lp = d->getComponent<LinePoint>(); lp && lp->lightbg) lp->lightbg->setActive(true);
  startRoutine(strongFlash());
}

// Shows each frame for 0.03 seconds, so ten frames take about 0.3 seconds, then hides the effect
// object. A missing object is tolerated, and the waits still run.
engine::Routine DrawLine::strongFlash() {
  if (longaimeffect) longaimeffect->setActive(true);
  for (const std::string& f : aimframes) {
    setSprite(longaimeffect, f);
    co_await engine::wait(0.03);
  }
  if (longaimeffect) longaimeffect->setActive(false);
}

void DrawLine::StartFireEffect() { startRoutine(fireAnimation()); }

// The inner list sets the length. If the outer list is shorter, its last picture stays until both
// return to normal.
engine::Routine DrawLine::fireAnimation() {
  for (size_t i = 0; i < firepaoli.size(); ++i) {
    setSprite(paoli, firepaoli[i]);
    if (i < firepaowai.size()) setSprite(paowai, firepaowai[i]);
    co_await engine::wait(0.05);
  }
  setLauncherPictures(normalpaoli, normalpaowai);
}

// Takes the column first, while NeighbourCells and GetBallObject take the row first. The result
// goes into a shared static list that each call overwrites, and empty cells are left out.
void DrawLine::GetSixConnectedBubbles(int bubx, int buby) {
  BallList& out = BallCreator::sixConnectedBubbles;
  out.clear();
  for (auto [r, c] : NeighbourCells(buby, bubx))
    if (engine::GameObject* o = BallCreator::GetBallObject(r, c)) out.push_back(o);
}

// Collects the distinct colours around the landing cell, then walks the board once per colour and
// merges the finds. Red and blueGreen neighbours give three walks: red, blue and green. A chained
// ball of one colour adds no colour of its own.
void DrawLine::colorBallPreview(int bubx, int buby, ball* launcher) {
  GetSixConnectedBubbles(bubx, buby);
  BallList N = BallCreator::sixConnectedBubbles;
  std::vector<BallColor> colours;
  auto add = [&](BallColor c) {
    if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
  };
  for (const BallRef& n : N) {
    ball* b = n.get() ? n->getComponent<ball>() : nullptr;
    if (!b) continue;
    if (IsBubbleWithColor(b->ball_color) && !b->chainBall) add(b->ball_color);
    if (IsTwoColor(b->ball_color)) {
      auto [first, second] = TwoColorParts(b->ball_color);
      add(first);
      add(second);
    }
  }
  BallCreator::connectedMatchBubbles.clear();
  for (BallColor c : colours) {
    // The flags are cleared for each colour because a two-colour ball visited for its first colour
    // must be reachable again for its second.
    for (const BallRef& ref : BallCreator::allBubbles)
      if (ball* b = ref.get() ? ref->getComponent<ball>() : nullptr) b->walked = false;
    // The launcher ball stands in the landing cell: the walk goes on from that cell's neighbours.
    launcher->walked = true;
    for (auto [r, cc] : NeighbourCells(buby, bubx)) launcher->findMatchedBubbles(BallCreator::GetBallObject(r, cc), c);
  }
  for (const BallRef& x : BallCreator::connectedMatchBubbles)
    if (x.get() != launcher->gameObject() && !mainscript::findInArray(ballsEffectByBoost, x.get()))
      ballsEffectByBoost.push_back(x);
  BallCreator::sixConnectedBubbles.clear();
  BallCreator::connectedMatchBubbles.clear();
}

void DrawLine::findBoostCells(int bubx, int buby, ball* launcher) {
  BallCreator* creator = BallCreator::Instance;
  // Sorts a cell into the ball list or the empty-position list. Odd rows are one cell shorter, so
  // their last column is refused along with cells off the board. Balls are added once even if
  // several rules reach them.
  auto handle = [&](int r, int c) {
    if (r < 0 || c < 0 || c >= BallCreator::columns || (r % 2 == 1 && c == BallCreator::columns - 1) ||
        r >= BallCreator::MAX_ROW)
      return;
    if (engine::GameObject* o = BallCreator::GetBallObject(r, c)) {
      if (!mainscript::findInArray(ballsEffectByBoost, o)) ballsEffectByBoost.push_back(o);
    } else if (creator) {
      emptyBallEffectPos.push_back(creator->posByYX(r, c));
    }
  };
  switch (launcher->ball_color) {
    case BallColor::line:
      for (int c = 0; c < BallCreator::columns; ++c) handle(buby, c);
      break;
    case BallColor::bomb:
      handle(buby, bubx);
      for (auto [r, c] : BombBlastCells(buby, bubx)) handle(r, c);
      break;
    case BallColor::up:
      for (auto [r, c] : UpBlastCells(buby, bubx)) handle(r, c);
      break;
    case BallColor::color: colorBallPreview(bubx, buby, launcher); break;
    // Other kinds leave here, so the food step below runs only for the four power kinds.
    default: return;
  }
  GetSixConnectedBubbles(bubx, buby);
  // Food next to the landing cell is marked even when the blast itself does not reach it.
  for (const BallRef& n : BallList(BallCreator::sixConnectedBubbles))
    if (ball* b = n.get() ? n->getComponent<ball>() : nullptr; b && b->ball_color == BallColor::food)
      if (!mainscript::findInArray(ballsEffectByBoost, n.get())) ballsEffectByBoost.push_back(n);
  BallCreator::sixConnectedBubbles.clear();
}

void DrawLine::ShowBoostEffectBalls(int bubx, int buby) {
  // Old marks go before the range test, so a path without a landing cell, passed as -1, still
  // clears the previous preview.
  UnmarkBoostEffectBalls();
  if (buby < 0 || buby >= BallCreator::MAX_ROW || bubx < 0 || bubx >= BallCreator::columns) return;
  engine::GameObject* lo = launcherBall();
  ball* launcher = lo ? lo->getComponent<ball>() : nullptr;
  if (!launcher) return;
  findBoostCells(bubx, buby, launcher);
  // The template is not copied whole: a mark takes only its parent and sprite, and the named
  // sprite serves when there is no template or it has no renderer. The scale follows the board's
  // ball scale.
  auto mark = [&](engine::GameObject* templ, engine::Vec3 at, float scale, const char* sprite) {
    engine::GameObject* parent = templ ? templ->parent() : nullptr;
    engine::GameObject* o = engine().createObject("BoostMark", parent);
    o->setPosition({at.x, at.y, 0});
    o->setLocalScale({scale * BallCreator::scalerate, scale * BallCreator::scalerate, 1});
    auto* sr = o->addComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingLayer = "Ball";
    sr->orderInLayer = 30;
    if (templ)
      if (auto* tsr = templ->getComponent<engine::SpriteRenderer>()) sr->sprite = tsr->sprite;
    effectList.push_back(o);
  };
  // Chained, boss, kill and metal balls stay in ballsEffectByBoost but get no mark.
  for (const BallRef& x : ballsEffectByBoost) {
    ball* b = x.get() ? x->getComponent<ball>() : nullptr;
    if (!b || b->chainBall || b->ball_color == BallColor::boss || b->ball_color == BallColor::kill ||
        b->ball_color == BallColor::metal)
      continue;
    mark(ShowBoostEffect, x->position(), 0.85f, "boost_mark");
  }
  for (engine::Vec3 p : emptyBallEffectPos) mark(ShowBoostEmptyEffect, p, 0.75f, "boost_mark_empty");
}

void DrawLine::UnmarkBoostEffectBalls() {
  ballsEffectByBoost.clear();
  emptyBallEffectPos.clear();
  // effectList is the only record of the marks made here, so it is emptied together with them and
  // keeps no pointer to a destroyed object.
  for (auto* o : effectList) engine().destroy(o);
  effectList.clear();
}
