#pragma once
// The board builder on "Creator": grid geometry from the screen width, borders and walls, the grid of
// cells and the balls of the level, grid queries, and the board slide that keeps the lowest balls a
// fixed distance above the launcher.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "level/BallCreatorLevelReader.h"
#include "level/LevelLoadResult.h"

namespace engine {
class FieldReader;
}

class BallCreator : public engine::Behaviour {
 public:
  // ---- grid constants
  static constexpr int columns = kBoardColumns;
  static constexpr int rows = kMapRows;
  static constexpr int maxbeishu = kMaxBeishu;
  static constexpr int MAX_ROW = kMaxRow;

  // ---- geometry (set by the start from the screen width; these are the values before it)
  static inline float ballradius = 1;       // distance between neighbouring cell centres of a row
  static inline float scalerate = 1;        // scale of every ball
  static inline float cuowei = 0.7f;        // vertical distance between two rows
  float offsetStep = 0.33f;                 // horizontal shift of odd rows
  static inline float colliderradius = 0.5f;       // outer ball collider, fraction of a cell
  static inline float colliderradius2 = 0.2f;      // inner ball collider and border inset, fraction of a cell
  static inline float meshcolliderradius = 0.5f;   // collider radius of a grid cell
  static inline float move_speed = 0.03f;          // seconds per cell width of a shot's flight
  static inline float updown_speed = 0.2f;         // seconds per cell width of an in-game board slide
  static inline float topbarY = 5;                 // home height of the top border
  static inline float changespeed = 0.3f;          // travel time of launcher balls between slots
  static inline float paopaozuixiaojiaodu = 15;    // smallest aim angle in degrees
  static inline float paopaopoliedelaytime = 0.05f;  // delay between two pops of a group
  static inline float daojudiejiadelaytime = 0;      // delay of stacked power balls

  // ---- board state
  static inline BoardArray<BallRef> _board{};  // the ball in each cell, or none
  BoardArray<BallRef> squares{};               // the grid cell objects
  std::vector<int> map;                        // the level map handed to LoadMap
  int lastRow = -1;                            // last grid row for which cells exist
  static inline int maxrowidx = -1;            // lowest board row known to hold a ball
  static inline int allballcnt = 0;            // balls created since the start
  static inline BallList allBubbles;           // every ball created since the start
  static inline std::vector<int> babyposoffsets;   // landing spots of baby animals, in random order
  std::vector<engine::GameObject*> allbabyposobj;  // the landing spots (editor)
  static inline int speedupflag = 0;  // 0 normal, 1 tapped during the start slide, 2 sped up
  // ---- creatures (board/creatures/)
  engine::GameObject* mama = nullptr;              // the mother figure (editor; may be absent)

  // ---- shot cycle flags and counters
  static inline bool changing = false;       // launcher balls are moving
  static inline bool checking = false;       // the board is being examined after a shot
  static inline bool firstballflag = true;   // the next launcher ball is the level's first
  static inline int steps = 0;               // shots made in this level
  static inline int zcnt = 0;
  static inline bool switch3 = false;        // third launcher ball enabled

  // ---- working lists of the matching code
  static inline BallList sixConnectedBubbles;
  static inline std::vector<BallList> connectedBubbles;
  static inline BallList connectedMatchBubbles;
  static inline BallList droppedBubbles;
  static inline BallList forFindConnectes;
  static inline BallList upPositions;

  // ---- templates and containers (editor)
  std::string ball_hd = "Prefabs/ball_hd";    // ball template
  std::string bug_hd = "Prefabs/bug_hd";      // creature template
  std::string thePrefab = "Prefabs/Mesh";     // grid cell template
  engine::GameObject* Meshes = nullptr;       // "-Ball", the container of every ball

  // The level fields of the primary text (row width, rows, limit kind).
  BallCreatorLevelReader levelReader;
  // How the last level load went (a failed load leaves the screen without a board).
  LevelLoadResult lastLoad;

  // A level text to play instead of the one found by number (a level file given on the command line).
  static inline std::optional<std::string> levelTextOverride;

  // The builder of the current game screen.
  static inline BallCreator* Instance = nullptr;

  // Reads the editor fields (templates, baby landing spots).
  void readFields(engine::FieldReader& r);
  void onDestroy() override;

  // ---- board construction
  // Geometry, borders, level load and grid creation of a new game screen.
  void start() override;
  // Level number from "OpenLevel" (0 becomes 1) into the controller, then the level text; false on failure.
  bool LoadLevel();
  // Creates every grid cell of rows 0..139.
  void createMesh();
  // Creates one more row of cells below the last one (the grid cannot grow past row 139).
  void AddMesh();
  // Creates the balls of a level map (70 rows of 11 codes) and counts the level targets.
  void LoadMap(std::span<const int> pMap);
  // Creates a ball of a cell code at a position; newball makes a launcher ball. Row/col -1: no cell.
  engine::GameObject* createBall(engine::Vec3 vec, int color, bool newball, int row, int col);
  // Creates the invisible boss part that fills the cell (row, col).
  void CreateBossAroundBall(int row, int col);
  // Hooks the ball calls when it stops, and creature hooks; they do nothing.
  void EnableGridColliders() {}
  void OffGridColliders() {}
  void ShowBugs() {}
  void CreateBug(engine::Vec3 /*position*/, int /*value*/) {}

  // ---- grid queries
  // The grid cell object at (row, col), or null outside the grid.
  engine::GameObject* GetSquare(int row, int col) const;
  // The ball at (row, col), or null outside the grid or for an empty cell.
  static engine::GameObject* GetBallObject(int row, int col);
  // World x and y of cell (0, 0).
  float baseBubbleX() const;
  float baseBubbleY() const;
  // World position of cell (row y, column x).
  engine::Vec3 posByYX(int y, int x) const;
  // The cell under a world point, or (-1, -1).
  void chooseBestYX(float py, float px, int& y, int& x) const;
  // True when the object lies within a quarter ball height of row 0.
  bool firstRow(engine::GameObject* ballObject) const;

  // ---- board slide
  // Starts the start slide (in-game flag false).
  void MoveLevelUp();
  // Starts the in-game slide (in-game flag true).
  void MoveLevelDown();
  // The slide itself: brings the lowest balls to five cells above the launcher.
  engine::Routine MoveUpDownCor(bool inGameCheck);
  // Hands out the rewards a video granted for this level start (third ball, strong aim line).
  void checkRewardBoost();

  // Half height of a ball sprite in its own units (the template's sprite half size).
  static float ballSpriteHalfHeight();

 private:
  void placeBordersAndWalls(float W, float H);
  engine::GameObject* makeBallObject(engine::Vec3 position);
  engine::GameObject* makeCell(int r, int c, engine::Vec3 position, bool world);
  void setupColliders(engine::GameObject* ballObject);
  void finishSlide(bool inGameCheck, int remembered);
  // The centre piece of a Rounded level, at the middle of the cluster.
  void placeCentrePiece();
  engine::GameObject* topBorder_ = nullptr;
  engine::GameObject* meshesRoot_ = nullptr;  // "-Meshes", which the slide moves
};
