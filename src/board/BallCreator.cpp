/*
 * Builds the board of a level and answers questions about its cells. start() measures the screen,
 * resets the board state, loads the level, lays out the cells and fills them from the map, in that
 * order, because the later steps read what the earlier ones set. Two grids are kept: squares holds
 * the cells that give positions, _board the balls by row and column. Odd rows are shifted to the
 * right and have one cell less. createBall serves both the board and the launcher, and its newball
 * flag tells the two apart.
 */
#include "board/BallCreator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ball/ball.h"
#include "ball/obstacles/LockLevelRounded.h"
#include "ball/bouncer.h"
#include "board/BallColorNames.h"
#include "board/BoardGeometry.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "fx/BackgroundMusic.h"
#include "fx/CameraSize.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "play/targets/LevelStartEasing.h"
#include "play/targets/SmoothMove.h"

namespace {

// Width of the ball picture in world units (98 px on the reference screen).
constexpr float kBallSpritePixels = 98;

// Falls back to the component on the main camera while no Instance is set; callers must cope with
// null.
mainscript* controllerOf(engine::Engine& e) {
  if (mainscript::Instance) return mainscript::Instance;
  if (auto* cam = e.find("Main Camera")) return cam->getComponent<mainscript>();
  return nullptr;
}

// The tag of a ball by its shown colour (coloured animals and closed balls by their base colour).
std::string tagFor(int c, const ball& b) {
  static const char* kBase[5] = {"blue", "green", "red", "violet", "yellow"};
  // These families keep their full code in c, so the base colour is worked out here: 30 gives
  // kBase[2], "red". Balls with a mark arrive with c already reduced to 1..5 and get the plain
  // colour name, except cloud balls.
  if (c >= 8 && c <= 12) return kBase[c - 8];
  if (c >= 28 && c <= 32) return kBase[c - 28];
  if (c >= 63 && c <= 67) return kBase[c - 63];
  if (b.twoColorBall) return "twoColor";
  if (b.cloudBall) return "cloud";
  return std::string(BallColorName(c));
}

}  // namespace

float BallCreator::ballSpriteHalfHeight() { return kBallSpritePixels / engine::kPixelsPerUnit * 0.5f; }

void BallCreator::readFields(engine::FieldReader& r) {
  // The three template paths keep their defaults when the field is missing; the two object fields
  // below are overwritten in any case.
  if (r.has("ball_hd")) ball_hd = r.templatePath("ball_hd", ball_hd);
  if (r.has("bug_hd")) bug_hd = r.templatePath("bug_hd", bug_hd);
  if (r.has("thePrefab")) thePrefab = r.templatePath("thePrefab", thePrefab);
  allbabyposobj = r.objects("allbabyposobj");
  mama = r.object("mama");
}

void BallCreator::onDestroy() {
  // Another creator may have taken over Instance by now, so it is cleared only if it still points
  // here.
  if (Instance == this) Instance = nullptr;
}

void BallCreator::start() {
  engine::Engine& e = engine();
  Instance = this;
  allballcnt = 0;

  // Geometry from the main camera's view: its play field, the phone-wide middle of a wide screen.
  float W = 5.4f, H = 9.6f;
  // Without a camera the default half sizes stay. W and H are the right and top edges of the view,
  // and the layout below takes the view to be centred on the origin.
  if (auto* cam = engine::Camera::main(e)) {
    const engine::Rect play = CameraSize::PlayPixels(e.input().screenSize());
    engine::Rect view = cam->viewRect({play.w, play.h});
    W = view.x + view.w;
    H = view.y + view.h;
  }
  BoardGeometry g = BoardGeometry::FromScreen(W, ballSpriteHalfHeight() * 2);
  scalerate = g.scalerate;
  // Despite the name this is the distance between the centres of two neighbours in a row, so half
  // of it is the radius of a ball in the grid.
  ballradius = g.ballradius;
  offsetStep = g.offsetStep;
  cuowei = g.cuowei;

  // Fresh board state for this screen.
  allBubbles.clear();
  for (auto& row : _board) row.fill(nullptr);
  maxrowidx = -1;
  changespeed = 0.3f;
  changing = checking = false;
  firstballflag = true;
  steps = zcnt = 0;
  switch3 = false;
  speedupflag = 0;
  // connectedMatchBubbles and its like are reached without an instance and outlive one screen, so
  // leftovers of the last board would otherwise join the first match.
  for (BallList* l : {&sixConnectedBubbles, &connectedMatchBubbles, &droppedBubbles, &forFindConnectes, &upPositions})
    l->clear();
  connectedBubbles.clear();

  // Landing spots of the baby animals in a random order.
  babyposoffsets.clear();
  for (int i = 0; i < static_cast<int>(allbabyposobj.size()); ++i) babyposoffsets.push_back(i);
  // Shuffles from the end: place i swaps with a random place from 0 to i, itself included, so each
  // order is equally likely given an even random source.
  for (int i = static_cast<int>(babyposoffsets.size()) - 1; i > 0; --i)
    std::swap(babyposoffsets[i], babyposoffsets[e.random().range(0, i + 1)]);
  std::ostringstream offs;
  for (int v : babyposoffsets) offs << v << ",";
  engine::Log::info("babyposoffsets:" + offs.str());

  placeBordersAndWalls(W, H);

  mainscript* m = controllerOf(e);
  if (m) {
    m->aimstrongflag = false;
    if (m->TopBorder) topbarY = m->TopBorder->position().y;
  }
  // The border found by name wins over the controller's own reference when both exist.
  if (topBorder_) topbarY = topBorder_->position().y;

  // Balls hang under "-Ball" and cells under "-Meshes"; without both, start() gives up before
  // anything is loaded.
  Meshes = e.find("-Ball");
  meshesRoot_ = e.find("-Meshes");
  if (!Meshes || !meshesRoot_) {
    engine::Log::error("[Creator] the game screen has no \"-Meshes\"/\"-Ball\"; no board is built");
    return;
  }
  if (!LoadLevel()) {
    engine::Log::error("[Creator] level " + std::to_string(m ? m->currentLevel : 0) +
                       " could not be loaded: " + lastLoad.error);
    return;
  }
  // This must follow LoadLevel, which sets the level number and the mode read from here on.
  ApplyLevelStartEasing(LevelData::whichlevel);
  BackgroundMusic::LevelOpened(LevelData::whichlevel, TargetOf(LevelData::mode));

  if (LevelData::mode == ModeGame::Rounded) {
    if (topBorder_) {
      topBorder_->setParent(nullptr);
      if (auto* sr = topBorder_->getComponent<engine::SpriteRenderer>()) sr->visible = false;
    }
    engine::Vec3 p = meshesRoot_->position();
    // The root is raised before createMesh, which places the cells relative to it, so the whole
    // grid comes out 3 units higher.
    meshesRoot_->setPosition({p.x, p.y + 3, p.z});
    meshesRoot_->addComponent<LockLevelRounded>();
    GamePlay::setGameStatus(GameState::PreTutorial);
  } else {
    MoveLevelUp();
  }

  // The cells come before the balls, because LoadMap takes the ball positions from them.
  createMesh();
  map.assign(LevelData::map.begin(), LevelData::map.end());
  LoadMap(map);
  if (LevelData::mode == ModeGame::Rounded && m) {
    // No start slide runs in this mode, so the launcher is filled here.
    m->prepareNextBubbles(true);
    checkRewardBoost();
  }
}

void BallCreator::placeBordersAndWalls(float W, float H) {
  engine::Engine& e = engine();
  topBorder_ = e.find("TopBorder");
  if (topBorder_) topBorder_->setPosition({0, 0.8f * H, -10});
  if (topBorder_) {
    engine::Vec3 c = gameObject()->localPosition();
    float topLocalY = topBorder_->localPosition().y;
    // The creator marks the centre of the first cell: half a ball in from the left edge, less a
    // fifteenth of a ball, and 0.6 of a ball below the top border.
    gameObject()->setLocalPosition({ballradius * 0.5f - W - ballradius / 15, topLocalY - ballradius * 1.2f * 0.5f, c.z});
  }
  engine::GameObject* pot = e.find("ShuiPingPot");
  engine::GameObject* second = e.find("boxSecond");
  if (pot && second) {
    engine::Vec3 p = pot->position();
    pot->setPosition({p.x, second->position().y - 1.5f * ballSpriteHalfHeight() * scalerate, p.z});
  }

  mainscript* m = controllerOf(e);
  if (m) {
    // The borders keep the smaller distance set by the second collider radius, while the walls
    // below stop a centre half a ball from the edge.
    m->leftBorder = colliderradius2 * ballradius - W;
    m->rightBorder = W - colliderradius2 * ballradius;
    m->topBorder = topBorder_ ? topBorder_->position().y : 0.8f * H;
    m->leftWall = ballradius * 0.5f - W;
    m->rightWall = W - ballradius * 0.5f;
    if (m->BombEffect) m->BombEffect->setLocalScale({scalerate, scalerate, 1});
  }
  // Places one side, with side -1 for left and 1 for right. Without the border object its wall is
  // left where it is.
  auto placeSide = [&](const char* borderName, const char* wallName, float side) {
    engine::GameObject* border = e.find(borderName);
    if (!border) return;
    auto* box = border->getComponent<engine::BoxCollider2D>();
    if (!box) {
      box = border->addComponent<engine::BoxCollider2D>();
      box->size = {1, 2 * H};
    }
    box->setTrigger(true);
    // Half the border's width in world units. With W 5.4 and a half of 0.5 the centre goes to 5.9,
    // which puts the inner face of a centred box on the screen edge; the wall stands half a ball
    // further in.
    float half = box->size.x * border->lossyScale().x * 0.5f;
    engine::Vec3 p = border->position();
    border->setPosition({side * (W + half), p.y, p.z});
    if (engine::GameObject* wall = e.find(wallName)) {
      engine::Vec3 w = wall->position();
      wall->setPosition({side * (W + half) - side * ballradius * 0.5f, border->position().y, w.z});
    }
  };
  placeSide("LeftBorder", "LeftWall", -1);
  placeSide("RightBorder", "RightWall", 1);
}

bool BallCreator::LoadLevel() {
  int level = engine::Prefs::global().getInt("OpenLevel", 0);
  // A missing or zero "OpenLevel" means the first level.
  if (level == 0) level = 1;
  if (mainscript* m = controllerOf(engine())) m->currentLevel = level;
  if (levelTextOverride) {
    // Set by hand on this path, because start() reads whichlevel for the easing and the music once
    // loading is done.
    LevelData::whichlevel = level;
    lastLoad = levelReader.ProcessGameDataFromString(*levelTextOverride, "level file " + std::to_string(level));
  } else {
    lastLoad = levelReader.LoadDataFromLocal(level);
  }
  return lastLoad.ok;
}

engine::GameObject* BallCreator::makeCell(int r, int c, engine::Vec3 position, bool world) {
  static int cellCount = 0;
  // The counter is static, so it restarts with the first cell; otherwise the names of a second
  // board would run on from the first.
  if (r == 0 && c == 0) cellCount = 0;
  engine::GameObject* cell = engine().createObject("Mesh" + std::to_string(cellCount++), meshesRoot_);
  cell->setTag("Mesh");
  if (world)
    cell->setPosition(position);
  else
    cell->setLocalPosition(position);
  cell->setLocalScale({0.67f * scalerate, 0.58f * scalerate, 1});
  cell->addComponent<Grid>()->offset = (r % 2 == 1) ? offsetStep : 0;
  squares[r][c] = cell;
  return cell;
}

void BallCreator::createMesh() {
  engine::Vec3 creator = gameObject()->position();
  for (int r = 0; r < MAX_ROW; ++r) {
    float s = (r % 2 == 1) ? offsetStep : 0;
    for (int c = 0; c < columns; ++c) {
      // The missing last cell of an odd row stays null in squares, and GetSquare passes that null
      // on.
      if (r % 2 == 1 && c == columns - 1) continue;
      // These are local positions, so an offset of the "-Meshes" object shifts the grid with it.
      makeCell(r, c, {creator.x + c * ballradius + s, creator.y - r * cuowei, creator.z}, false);
    }
    lastRow = r;
  }
}

void BallCreator::AddMesh() {
  int r = lastRow + 1;
  // createMesh leaves lastRow at MAX_ROW - 1, and from there no further row is added.
  if (r >= MAX_ROW) return;
  engine::Vec3 creator = gameObject()->position();
  float s = (r % 2 == 1) ? offsetStep : 0;
  for (int c = 0; c < columns; ++c) {
    if (r % 2 == 1 && c == columns - 1) continue;
    // Unlike in createMesh, these are world positions taken from where the creator stands now.
    makeCell(r, c, {creator.x + c * ballradius + s, creator.y - r * cuowei, creator.z}, true);
  }
  lastRow = r;
}

void BallCreator::LoadMap(std::span<const int> pMap) {
  engine::Engine& e = engine();
  if (auto* cam = engine::Camera::main(e)) {
    engine::Rect v = cam->viewRect(e.input().screenSize());
    engine::Log::info("screen corner: (" + std::to_string(v.x + v.w) + ", " + std::to_string(v.y + v.h) + ")");
  }
  for (auto& row : _board) row.fill(nullptr);
  mainscript* m = controllerOf(e);
  if (m) m->TotalTargets = 0;
  bool rounded = LevelData::mode == ModeGame::Rounded;
  // The division drops an incomplete last row, so a short map cannot be read past its end.
  int lastMapRow = std::min<int>(rows, static_cast<int>(pMap.size()) / columns);
  for (int r = 0; r < lastMapRow; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The map stores full rows, so the code at the missing last place of an odd row is skipped
      // and not shifted into the next row.
      if (r % 2 == 1 && c == columns - 1) continue;
      int code = pMap[r * columns + c];
      if (code > 0) {
        if (m && IsLevelTargetCode(LevelData::mode, code)) m->TotalTargets += 1;
        // In a rounded level only the position is taken six rows further down; the ball keeps r as
        // its row in _board, so map row 0 is drawn at cell row 6.
        engine::GameObject* cell = GetSquare(rounded ? r + 6 : r, c);
        engine::Vec3 pos = cell ? cell->position() : posByYX(rounded ? r + 6 : r, c);
        createBall(pos, code, false, r, c);
      } else if (code == 0 && r == 0 && LevelData::mode == ModeGame::Vertical) {
        // In a vertical level an empty place in the top row shows a star instead of a ball; the
        // star enters neither _board nor allBubbles.
        engine::GameObject* star = e.createObject("TargetStar", meshesRoot_);
        engine::GameObject* cell = GetSquare(0, c);
        star->setPosition(cell ? cell->position() : posByYX(0, c));
        auto* sr = star->addComponent<engine::SpriteRenderer>();
        sr->setSprite("target_star");
        sr->sortingLayer = "Ball";
        star->setLocalScale({scalerate, scalerate, 1});
        star->addComponent<SmoothMove>();
      }
    }
  }
  if (rounded) placeCentrePiece();
}

engine::GameObject* BallCreator::makeBallObject(engine::Vec3 position) {
  engine::GameObject* o = engine().createObject("ball_hd", nullptr);
  o->setPosition(position);
  auto* sr = o->addComponent<engine::SpriteRenderer>();
  sr->sortingLayer = "Ball";
  o->addComponent<engine::CircleCollider2D>()->isTrigger = true;
  // The second circle is no repetition: setupColliders gives the two circles different radii, in
  // the order they were added.
  o->addComponent<engine::CircleCollider2D>()->isTrigger = true;
  o->addComponent<ball>();
  o->addComponent<ColorBallScript>();
  o->addComponent<bouncer>();
  return o;
}

void BallCreator::setupColliders(engine::GameObject* o) {
  auto colliders = o->getComponents<engine::CircleCollider2D>();
  // The object is scaled by scalerate later, so dividing by it here makes the world radius come
  // out as the factor times ballradius.
  float radii[2] = {colliderradius * ballradius / scalerate, colliderradius2 * ballradius / scalerate};
  for (size_t i = 0; i < colliders.size() && i < 2; ++i) {
    colliders[i]->offset = {0, 0.02f};
    colliders[i]->setRadius(radii[i]);
  }
}

engine::GameObject* BallCreator::createBall(engine::Vec3 vec, int color, bool newball, int row, int col) {
  engine::Engine& e = engine();
  mainscript* m = controllerOf(e);
  bool wasChange = false;
  if (color == static_cast<int>(BallColor::change)) {
    // The code is overwritten by the drawn colour just below, so this remembers that the ball must
    // be listed as a changing one.
    wasChange = true;
    if (!LevelData::colorsDict.empty()) {
      auto it = LevelData::colorsDict.begin();
      std::advance(it, e.random().range(0, static_cast<int>(LevelData::colorsDict.size())));
      color = static_cast<int>(it->second);
    } else {
      color = static_cast<int>(BallColor::blue);
    }
  }

  int c = color;
  engine::GameObject* o = makeBallObject({vec.x, vec.y, 0});
  ball* b = o->getComponent<ball>();
  if (color == static_cast<int>(BallColor::random)) {
    const std::map<int, BallColor>* pool = &LevelData::colorsDict;
    // A launcher ball in a running game draws from the colours that GetColorsInGame has just
    // collected; if there are none, the level's own colours stay in use.
    if (newball && m && GamePlay::GameStatus() == GameState::Playing) {
      m->GetColorsInGame();
      if (!mainscript::colorsDict.empty()) pool = &mainscript::colorsDict;
    }
    if (pool->empty()) {
      c = static_cast<int>(BallColor::blue);
    } else {
      auto it = pool->begin();
      std::advance(it, e.random().range(0, static_cast<int>(pool->size())));
      c = static_cast<int>(it->second);
    }
  } else if (color >= 23 && color <= 27) {
    // A marked ball becomes a plain colour plus a flag: 25 - 22 gives 3, red, with minusBall set.
    // The add, chain, lock, cloud and glass ranges below work the same way with their own offsets.
    c = color - 22;
    b->minusBall = true;
  } else if (color >= 43 && color <= 47) {
    c = color - 42;
    b->addBall = true;
  } else if (color >= 48 && color <= 52) {
    c = color - 47;
    b->chainBall = true;
  } else if (color >= 53 && color <= 57) {
    c = color - 52;
    b->lockCoreBall = true;
  } else if (color >= 58 && color <= 62) {
    c = color - 57;
    b->cloudBall = true;
  } else if (color >= 68 && color <= 72) {
    c = color - 67;
    b->glassBall = true;
  } else if ((color >= 28 && color <= 32) || (color >= 63 && color <= 67)) {
    // Closed, open and two-colour balls keep their full code, because the plain colour alone would
    // not tell the picture.
    b->closeBall = true;
    mainscript::closeBalls.push_back(o);
  } else if (color >= 33 && color <= 42) {
    b->twoColorBall = true;
  }
  if (wasChange) {
    b->changeball = true;
    mainscript::changeballs.push_back(o);
  }

  if (auto* look = o->getComponent<ColorBallScript>()) look->SetColor(c);
  if (Meshes) o->setParent(Meshes, true);
  // The tag depends on twoColorBall and cloudBall, so it must come after the flags are set above.
  o->setTag(tagFor(c, *b));

  b->ball_color = static_cast<BallColor>(c);
  b->normalexplode = true;
  allballcnt += 1;
  o->setName(o->name() + std::to_string(allballcnt));
  allBubbles.push_back(o);
  b->layout_row = row;
  b->layout_col = col;
  // A ball without a valid cell, such as one with a negative row, is still kept in allBubbles but
  // not entered on the board.
  if (row >= 0 && col >= 0 && row < MAX_ROW && col < columns) {
    _board[row][col] = o;
    maxrowidx = std::max(maxrowidx, row);
  }

  if (newball) {
    o->setLayer(17);
    // A launcher ball hangs on the camera instead of the ball root, and its colliders stay off
    // until other code turns them on.
    if (auto* cam = e.find("Main Camera")) o->setParent(cam, true);
    for (auto* col2 : o->getComponents<engine::CircleCollider2D>()) col2->setEnabled(false);
  } else {
    o->setLayer(9);
    // A ball resting on the board has its ball component switched off; a launcher ball keeps it
    // on.
    b->setEnabled(false);
    ModeGame mode = LevelData::mode;
    // In a vertical level every ball of the top row is a target, whatever its kind.
    b->isTarget = (row == 0 && mode == ModeGame::Vertical) || IsLevelTargetCode(mode, c);
  }
  setupColliders(o);
  if (c >= 8 && c <= 12)
    if (auto* sr = o->getComponent<engine::SpriteRenderer>()) sr->orderInLayer = 4;
  o->setLocalScale({scalerate, scalerate, 1});
  if (o->parent()) {
    // keep the ball's world size whatever the parent's scale
    engine::Vec3 ps = o->parent()->lossyScale();
    // A parent scaled by 2 and a scalerate of 0.8 give a local scale of 0.4, which is 0.8 in the
    // world. A zero scale is skipped to avoid dividing by it.
    if (ps.x != 0 && ps.y != 0) o->setLocalScale({scalerate / ps.x, scalerate / ps.y, 1});
  }

  // A boss fills its neighbour cells as well; launcher balls with a negative row or column add
  // none.
  if (c == static_cast<int>(BallColor::boss) && row >= 0 && col >= 0)
    for (auto [r, cc] : BossNeighbours(row, col)) CreateBossAroundBall(r, cc);
  return o;
}

void BallCreator::CreateBossAroundBall(int row, int col) {
  engine::GameObject* cell = GetSquare(row, col);
  engine::GameObject* o = makeBallObject(cell ? cell->position() : posByYX(row, col));
  ball* b = o->getComponent<ball>();
  if (auto* look = o->getComponent<ColorBallScript>()) look->SetColor(static_cast<int>(BallColor::boss));
  if (Meshes) o->setParent(Meshes, true);
  o->setTag("boss");
  o->setLayer(9);
  b->ball_color = BallColor::boss;
  b->normalexplode = true;
  allballcnt += 1;
  o->setName(o->name() + std::to_string(allballcnt));
  allBubbles.push_back(o);
  b->layout_row = row;
  b->layout_col = col;
  _board[row][col] = o;
  maxrowidx = std::max(maxrowidx, row);
  b->setEnabled(false);
  setupColliders(o);
  // Scale 0 keeps this ball from being drawn, but its entry in _board makes the cell count as
  // boss. It adds nothing to TotalTargets.
  o->setLocalScale({0, 0, 1});
}

engine::GameObject* BallCreator::GetSquare(int row, int col) const {
  if (row < 0 || row >= MAX_ROW || col < 0 || col >= columns) return nullptr;
  return squares[row][col].get();
}

// Answers null outside the board as well as for an empty cell, so callers can probe neighbours
// without checking the range first.
engine::GameObject* BallCreator::GetBallObject(int row, int col) {
  if (row < 0 || row > MAX_ROW - 1 || col < 0 || col >= columns) return nullptr;
  return _board[row][col].get();
}

float BallCreator::baseBubbleX() const {
  // Measured from the live position of the first cell, so posByYX and chooseBestYX follow the grid
  // when it moves.
  if (auto* cell = GetSquare(0, 0)) return cell->position().x;
  return gameObject()->position().x;
}

float BallCreator::baseBubbleY() const {
  if (auto* cell = GetSquare(0, 0)) return cell->position().y;
  return gameObject()->position().y;
}

engine::Vec3 BallCreator::posByYX(int y, int x) const {
  // Row 3, column 2 lies 2.5 ball widths right of the first cell and 3 row steps below it. No
  // range is checked, so rows beyond the grid get a position too.
  float px = baseBubbleX() + x * ballradius + ((y % 2 == 1) ? ballradius * 0.5f : 0);
  float py = baseBubbleY() - y * cuowei;
  return {px, py, 0};
}

void BallCreator::chooseBestYX(float py, float px, int& y, int& x) const {
  // Both stay -1 when no cell contains the point; callers test for that.
  y = -1;
  x = -1;
  float bx = baseBubbleX(), by = baseBubbleY();
  // Row k is the lowest one whose box begins at or above the point. Boxes of neighbouring rows can
  // overlap, so k - 1 and k + 1 are tried as well, and the first hit wins.
  int k = static_cast<int>((by + ballradius * 0.5f - py) / cuowei);
  float half = ballradius * 0.5f;
  for (int r : {k, k - 1, k + 1}) {
    if (r < 0 || r >= MAX_ROW) continue;
    int last = (r % 2 == 0) ? columns - 1 : columns - 2;
    float off = (r % 2 == 1) ? ballradius * 0.5f : 0;
    // Only the cells around the point's column can hold it; they are tried in column order.
    float t = (px - bx - off) / ballradius - 0.5f;
    // The range test comes before the casts to int, so a point far outside cannot overflow them;
    // written with a negation, it also turns away a NaN.
    if (!(t > -2.0f && t < static_cast<float>(last) + 2.0f)) continue;
    // A point 3.2 widths from the row's first centre gives t = 2.7, so columns 1 to 4 are tried
    // and 3 fits. On a shared edge the lower column wins.
    int from = std::max(0, static_cast<int>(std::floor(t)) - 1);
    int to = std::min(last, static_cast<int>(std::floor(t)) + 2);
    for (int c = from; c <= to; ++c) {
      float cx = bx + c * ballradius + off;
      float cy = by - r * cuowei;
      if (std::abs(cx - px) <= half && std::abs(cy - py) <= half) {
        y = r;
        x = c;
        return;
      }
    }
  }
}

bool BallCreator::firstRow(engine::GameObject* ballObject) const {
  if (!ballObject) return false;
  // A quarter of the scaled picture height is allowed either way, so a ball slightly off the row
  // still counts.
  float quarter = 2 * ballSpriteHalfHeight() * scalerate * 0.25f;
  float dy = ballObject->position().y - baseBubbleY();
  return dy > -quarter && dy < quarter;
}

void BallCreator::checkRewardBoost() {
  mainscript* m = controllerOf(engine());
  // Each reward is cleared when it is granted, so it works once. With switch3 already set,
  // RewardSwitch stays pending.
  if (LevelData::RewardSwitch && !switch3) {
    LevelData::RewardSwitch = false;
    switch3 = true;
    if (m) m->EnableThirdBall();
  }
  if (LevelData::RewardAnim) {
    LevelData::RewardAnim = false;
    if (m) m->aimstrongflag = true;
    if (auto* line = engine().find("Line")) line->sendMessage("EnableAimLineStrong");
  }
}

void BallCreator::placeCentrePiece() {
  if (!Meshes) return;
  // The flag marks the first ball found, whose position starts the box; zeros as a start would
  // pull the box towards the origin.
  bool any = false;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (auto& ref : allBubbles) {
    engine::GameObject* o = ref.get();
    if (!o) continue;
    engine::Vec3 p = o->position();
    if (!any) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      any = true;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!any) return;
  int y = -1, x = -1;
  // The middle of the box around all balls is moved onto the cell that contains it; if there is
  // none, the bare middle is used.
  chooseBestYX((minY + maxY) * 0.5f, (minX + maxX) * 0.5f, y, x);
  engine::Vec3 pos = y >= 0 ? posByYX(y, x) : engine::Vec3{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0};
  engine::GameObject* centre = engine().createObject("CenterBall", Meshes);
  centre->setPosition(pos);
  centre->setTag("centerball");
  centre->setLayer(9);
  auto* sr = centre->addComponent<engine::SpriteRenderer>();
  sr->setSprite("cherry_monster");
  sr->sortingLayer = "Ball";
  // The piece carries a switched-off ball component like the resting balls, but it is entered
  // neither in _board nor in allBubbles.
  centre->addComponent<ball>()->setEnabled(false);
  centre->setLocalScale({scalerate, scalerate, 1});
}
