#pragma once
// The in-game controller on the main camera: per-level counters, play-field borders, the launcher
// slots, the colour bookkeeping, the score, the per-frame win and lose poll and the centre-piece
// check of mode Rounded.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "level/BallColor.h"

namespace engine {
class FieldReader;
}
class BallCreator;
class ball;
class Grid;

// The weight of each colour near the bottom of the board, in the order the colours were first met.
using ColorWeights = std::vector<std::pair<BallColor, int>>;

class mainscript : public engine::Behaviour {
 public:
  // ---- class-wide state (reset by each game screen)
  static inline mainscript* Instance = nullptr;
  static inline int score = 0;                 // the level's score
  static inline int stage = 1;                 // score stage
  static inline int doubleScore = 1;           // score multiplier of the pots
  static inline bool StopControl = false;
  static inline bool ElectricBoost = false;    // toggled by SwitchLianaBoost
  static inline engine::Vec3 lastBall{};       // where the last ball popped
  static inline std::map<int, BallColor> colorsDict;   // colours in play, keys 0, 1, 2, ...
  static inline std::vector<BallColor> colorsMaybe;    // the colour bag
  static inline BallList changeballs;          // changing balls created on the board
  static inline BallList closeBalls;           // closed balls created on the board
  static inline bool aimstrongflag = false;    // the strong aim line is on
  static inline float animscale = 2;           // peak scale of the arrival pulse
  static inline float animscaletime = 0.25f;   // duration of the whole arrival pulse

  // ---- level state
  int currentLevel = 1;                        // from "OpenLevel"
  float leftBorder = 0, rightBorder = 0, topBorder = 0;   // limits of the flying ball
  float leftWall = 0, rightWall = 0;                      // wall lines of aim and flight
  engine::GameObject* boxCatapult = nullptr;   // the launcher slot (a Grid)
  engine::GameObject* boxSecond = nullptr;     // the next-ball slot
  engine::GameObject* boxThird = nullptr;      // the third slot
  engine::GameObject* path21 = nullptr;        // node paths between the slots
  engine::GameObject* path12 = nullptr;
  engine::GameObject* path13 = nullptr;
  engine::GameObject* path32 = nullptr;
  engine::GameObject* lanzibu = nullptr;       // cover of the third slot
  engine::GameObject* TopBorder = nullptr;     // the top border line of the board
  engine::GameObject* Balls = nullptr;         // "-Ball", the container of the board balls
  BallCreator* creatorBall = nullptr;          // the board builder on "Creator"
  BallList namedColorBalls;                    // fixed first launcher balls of the level: never recoloured
  BallRef newBall;                             // the balls in flight
  BallRef newBall2;
  int bounceCounter = 0;
  int TargetCounter = 0;                       // targets reached
  int TotalTargets = 0;                        // targets of the level
  int stars = 0;                               // stars earned so far
  std::vector<engine::GameObject*> starsObject;   // the three star icons
  int _ComboCount = -1;                        // combo counter
  int stageTemp = 1;
  BallColor lastBallColor = BallColor::none;   // colour of the last launcher ball created
  float waitTime = 0;                          // now + 5..10 s
  bool noSound = false, gameOver = false, gameOverShown = false, isPaused = false;
  engine::Vec3 changecenter{};                 // centre of the three-slot rotation display
  BallList animTable;                          // balls already pushed in this ripple
  // ---- pots (board/creatures/Pot)
  int potSounds = 0;                           // pot splash sounds of the last 0.2 s

  // ---- editor links of effects, texts and bars
  std::string popupScore = "Prefabs/PopupScore";            // floating score text
  std::string popupBonusScore = "Prefabs/PopupBonusScore";  // floating bonus text
  engine::GameObject* ComboText = nullptr;      // the praise picture (carries Perfect)
  engine::GameObject* FireEffect = nullptr;
  engine::GameObject* ElectricLiana = nullptr;
  engine::GameObject* BombEffect = nullptr;     // scaled to the ball scale by the board start
  engine::GameObject* WinEffect = nullptr;      // shown by the win sequence

  // Reads the editor links.
  void readFields(engine::FieldReader& r);

  // ---- controller lifecycle and level end
  // Creation of the game screen: slots display, counters, level number, colour watch.
  void awake() override;
  // Instance, timers, score, sound flag; the state becomes BlockedGame.
  void start() override;
  // Volume, the win and lose poll, progress and stars.
  void update() override;
  void onDestroy() override;
  // In mode Rounded while Playing: starts the centre-piece check.
  void CheckFreeChicken();
  // The centre-piece check.
  engine::Routine CheckFreeChickenCor();
  // A ball removed by popping.
  void destroy(engine::GameObject* b);
  // Balls that lost their hold start falling.
  void destroy(const BallList& balls);
  // Every board ball but the centre piece is removed.
  void destroyAllballs();
  // After 4 s: no moves left, the board free again, the dead smoke gone.
  void DestoryDeadSmoke();
  void destorySmoke();
  // Toggles the electric boost and its liana.
  void SwitchLianaBoost();
  // True for the plain colour codes 1..5.
  static bool IsNormalBubble(int code) { return code >= 1 && code <= 5; }
  // True when the object is in the list.
  static bool findInArray(const BallList& list, engine::GameObject* object);
  // Puts the tutorial finger on the second slot.
  void SetYinDao3FingerPos(engine::GameObject* finger);
  // waitTime = now + random 5..10 s.
  void RandomizeWaitTime();
  // The win and lose poll of one frame (also used by tests).
  void pollLevelEnd();
  // Progress bar and stars of one frame.
  void updateStars();
  // The property TargetCounter1.
  int TargetCounter1() const { return TargetCounter; }
  void setTargetCounter1(int v) { TargetCounter = v; }

  // ---- colour bookkeeping
  // Rebuilds colorsDict from the board and trims colorsMaybe.
  void GetColorsInGame();
  // Adds a plain colour not yet present under key, then increases key.
  void addColorToColorDict(int colour, int& key);
  // Refills the bag from colorsDict in key order.
  void resetColorsMaybe();
  // Weight of each colour near the bottom of the board, colours in the order first met.
  ColorWeights FindEachColorBallCount();
  // Empty neighbour cells of a ball.
  int EmptyPostionAroundBall(engine::GameObject* ballObject);
  // Counts the cell when it lies in the grid and holds no ball.
  void CheckEmptyPostion(int row, int col, int& count);
  // Creates a launcher ball at the position with a chosen colour.
  engine::GameObject* createFirstBall(engine::Vec3 position);
  // Recolours waiting launcher balls whose colour has left the board (not a level's fixed first ball).
  void SetColorsForNewBall();
  // The colour watch, for the life of the screen.
  engine::Routine CheckColors();
  // Kinds the next launcher balls take in order instead of the draw (--launcher-colors); consumed.
  static inline std::vector<int> launcherColors;
  // The fixed colour of a level's first launcher ball, or none.
  static BallColor FixedFirstColor(int level);
  // The two colours of a two-colour kind (33..42), or none.
  static std::pair<BallColor, BallColor> TwoColorsOf(int code);
  // The weighted draw: a in 1..total-1 picks the first colour whose running sum reaches it; draws
  // again (at most six times) while it repeats last, unless a coin says keep. Counts the draws.
  static BallColor DrawWeighted(const ColorWeights& weights, BallColor last, engine::Random& random, int& draws);

  // ---- launcher slots
  // Starts the refill.
  void prepareNextBubbles(bool animflag);
  // The refill routine.
  engine::Routine NextBubblesCor(bool animflag);
  // The advance routine: second slot to the launcher, third to second, refill.
  engine::Routine TwoToOne(bool animflag);
  // Fills every empty slot after moves were added.
  void handleAddNewBalls(bool animflag);
  engine::Routine HandleAddNewBallsCor(bool animflag);
  // Opens the third slot.
  void EnableThirdBall();
  // Swap request of the switch button.
  void SwitchBalls(bool animflag);
  engine::Routine SwitchCor(bool animflag);
  // The launcher ball has been shot: the launcher slot is emptied.
  void ShootOne();
  // No ball in flight any more; waiting balls recoloured.
  void forNextShoot();
  // The kinds waiting in the launcher, second and third slot (0 for an empty slot).
  std::vector<int> LauncherKinds() const;
  // Reads "c1,c2,..." (kinds 1..73) into launcherColors; false with the reason on a bad list.
  static bool ParseLauncherColors(const std::string& text, std::string& error);
  // A new launcher ball in an empty slot (arrival pulse when asked); newBall only in the launcher.
  engine::GameObject* CreateInSlot(engine::GameObject* slot, bool pulse);
  // Moves a ball along a slot path to the slot it ends at, in changespeed.
  void MoveAlongPath(engine::GameObject* ballObject, engine::GameObject* path, engine::GameObject* toSlot);
  // The arrival pulse: the ball's own animation and a scale up to animscale and back.
  void ArrivalPulse(engine::GameObject* ballObject);
  // Sets the newBall flag of the ball in a slot, if any.
  static void SetNewBall(engine::GameObject* ballObject, bool value);

  // ---- score and combos
  // Adds to the score and shows the value floating at the position.
  void PopupScore(int value, engine::Vec3 pos);
  // The same with the bonus text.
  void PopupBonusScore(int value, engine::Vec3 pos);
  static int Score() { return score; }
  static void setScore(int v) { score = v; }
  int ComboCount() const { return _ComboCount; }
  // Stores the combo; a combo that ended sends creatures away and resets the pots' multiplier.
  void setComboCount(int v);
  // Sends a creature away, twice.
  void DestroyBugs();
  // Hangs a new floating number from a template under "CanvasScore" at a world position; null without one.
  engine::GameObject* ShowFloatingNumber(const std::string& templatePath, int value, engine::Vec3 pos);

  // The Grid behaviour of a slot object, or null.
  static Grid* SlotOf(engine::GameObject* slot);

 private:
  // What a tag means to the colour count (a colour code, or one of the kTag* marks of
  // mainscript_colors.cpp), by the engine's tag id; filled as tags are first met.
  int tagKind(const engine::GameObject& o);

  bool starShown_[3] = {false, false, false};
  std::vector<int16_t> tagKinds_;

  // What the last colour count read, so that a frame whose board did not change skips the count: the
  // board's children (their list and tags, by its change count), the balls it looked into and the
  // dictionary and bag it left.
  struct ColorRead {
    const engine::GameObject* object = nullptr;
    const ball* b = nullptr;
    BallColor color = BallColor::none;
    bool notconsider = false;
  };
  bool colorCountStands() const;
  bool colorCounted_ = false;
  const engine::GameObject* countedBalls_ = nullptr;
  uint64_t countedAt_ = 0;
  std::vector<ColorRead> colorReads_;
  std::map<int, BallColor> countedDict_;
  std::vector<BallColor> countedMaybe_;
};
