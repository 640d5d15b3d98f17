// Colour bookkeeping: the colours still in play, the colour bag, the weighted choice of each new
// launcher ball and the recolouring of waiting balls whose colour has left the board.
#include <algorithm>

#include "ball/ball.h"
#include "board/BallColorNames.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/mainscript.h"

namespace {

// Rows of the board, counted up from the lowest one in use, that weigh in the next colour.
constexpr int kWeightedRows = 9;
// Draws of the weighted choice before a repeat of the last colour is accepted.
constexpr int kMaxDraws = 6;

// Adds to a colour's weight; a colour met for the first time joins at the end.
void addWeight(ColorWeights& weights, BallColor c, int w) {
  // The list is searched in order rather than kept sorted, because DrawWeighted adds up weights in
  // this first-met order.
  auto it = std::find_if(weights.begin(), weights.end(), [c](const auto& kv) { return kv.first == c; });
  if (it == weights.end()) it = weights.insert(weights.end(), {c, 0});
  it->second += w;
}

bool inDict(BallColor c) {
  // Searches the values, since the keys are only running numbers and say nothing about the colour.
  return std::any_of(mainscript::colorsDict.begin(), mainscript::colorsDict.end(),
                     [&](const auto& kv) { return kv.second == c; });
}

}  // namespace

std::pair<BallColor, BallColor> mainscript::TwoColorsOf(int code) {
  static constexpr int kPairs[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                        {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
  // Codes outside the range would index past the table. Inside it, 33 gives colours 1 and 2, 38
  // gives 2 and 4, and 42 gives 4 and 5.
  if (code < 33 || code > 42) return {BallColor::none, BallColor::none};
  return {static_cast<BallColor>(kPairs[code - 33][0]), static_cast<BallColor>(kPairs[code - 33][1])};
}

void mainscript::addColorToColorDict(int colour, int& key) {
  if (colour > 5) return;
  if (inDict(static_cast<BallColor>(colour))) return;
  // The key grows only when a colour is really added, which keeps the keys consecutive from 0, as
  // resetColorsMaybe expects.
  colorsDict[key] = static_cast<BallColor>(colour);
  key += 1;
}

void mainscript::resetColorsMaybe() {
  colorsMaybe.clear();
  for (int k = 0; k < static_cast<int>(colorsDict.size()); ++k) {
    auto it = colorsDict.find(k);
    if (it != colorsDict.end()) colorsMaybe.push_back(it->second);
  }
}

namespace {
// Tag kinds of the colour count besides plain colour codes.
constexpr int16_t kTagUnknown = -1;   // not looked at yet
// The marks are negative so that a test for kind >= 0 is enough to pick out colour codes.
constexpr int16_t kTagSkipped = -2;   // never counted: the centre, empty cells, falling and dead balls
constexpr int16_t kTagTwoColor = -3;  // counts both colours of its ball
constexpr int16_t kTagCloud = -4;     // counts its ball's colour
constexpr int16_t kTagNoColor = -5;   // not a colour name

int16_t TagKindOf(std::string_view tag) {
  if (tag == "centerball" || tag == "empty" || tag == "Ball" || tag == "dead") return kTagSkipped;
  if (tag == "twoColor") return kTagTwoColor;
  if (tag == "cloud") return kTagCloud;
  if (auto kind = BallColorFromName(tag)) return static_cast<int16_t>(*kind);
  return kTagNoColor;
}
}  // namespace

int mainscript::tagKind(const engine::GameObject& o) {
  uint32_t id = o.tagId();
  // Tag ids index the table directly, so the string comparisons of TagKindOf run once per tag. An
  // id of 7 with a table of 3 grows it to 8, and the new entries stay unknown until met.
  if (id >= tagKinds_.size()) tagKinds_.resize(id + 1, kTagUnknown);
  if (tagKinds_[id] == kTagUnknown) tagKinds_[id] = TagKindOf(o.tag());
  return tagKinds_[id];
}

bool mainscript::colorCountStands() const {
  // This test must come before the loop below: the recorded objects are raw pointers, and an
  // unchanged child list is what shows they are still on the board.
  if (!colorCounted_ || Balls != countedBalls_ || (Balls && Balls->childrenChanges() != countedAt_)) return false;
  if (colorsDict != countedDict_ || colorsMaybe != countedMaybe_) return false;
  // A ball's colour and notconsider flag can change without the child list changing, so they are
  // compared ball by ball.
  for (const ColorRead& r : colorReads_) {
    const ball* b = r.object->getComponent<ball>();
    if (b != r.b || (b && (b->ball_color != r.color || b->notconsider != r.notconsider))) return false;
  }
  return true;
}

// Rebuilds the colours in play from the board's children, then brings the bag into line. The pass
// is skipped when colorCountStands finds its inputs and results unchanged, which matters because
// CheckColors calls this every frame.
void mainscript::GetColorsInGame() {
  if (colorCountStands()) return;
  colorReads_.clear();
  colorsDict.clear();
  int key = 0;
  // Plain colours already counted this pass (colorsDict was emptied above), so repeats skip the walk.
  unsigned counted = 0;
  // One bit per colour: colour 3 sets bit 3, value 8, and its next ball returns at once. Codes
  // above 5 fall through to addColorToColorDict, which drops them.
  auto count = [&](int colour) {
    if (colour >= 0 && colour <= 5) {
      if (counted & (1u << colour)) return;
      counted |= 1u << colour;
    }
    addColorToColorDict(colour, key);
  };
  if (Balls) {
    for (const auto& child : Balls->children()) {
      engine::GameObject* o = child.get();
      uint32_t tag = o->tagId();
      int kind = tag < tagKinds_.size() && tagKinds_[tag] != kTagUnknown ? tagKinds_[tag] : tagKind(*o);
      if (kind == kTagSkipped || kind == kTagNoColor) continue;
      // A plain colour counted already, or one the count leaves out, changes nothing: its ball is not read.
      if (kind >= 0 && (kind > 5 || (counted & (1u << kind)))) continue;
      ball* b = o->getComponent<ball>();
      // Recorded before the notconsider test, so a ball left out now still forces a recount when
      // its flag changes. Balls skipped above need no record: their colour already came from a
      // recorded ball, and a change there triggers the recount.
      colorReads_.push_back({o, b, b ? b->ball_color : BallColor::none, b && b->notconsider});
      if (b && b->notconsider) continue;
      if (kind == kTagTwoColor) {
        if (!b) continue;
        auto [first, second] = TwoColorsOf(static_cast<int>(b->ball_color));
        count(static_cast<int>(first));
        count(static_cast<int>(second));
      } else if (kind == kTagCloud) {
        if (b) count(static_cast<int>(b->ball_color));
      } else {
        count(kind);
      }
    }
  }
  if (colorsMaybe.empty()) {
    resetColorsMaybe();
  } else {
    // A bag that still holds colours is only trimmed. With 1, 2 and 3 in the bag and 1, 3 and 4 in
    // play, 1 and 3 remain; 4 enters only when the bag has run empty and is refilled.
    std::erase_if(colorsMaybe, [](BallColor c) { return !inDict(c); });
  }
  // The snapshot is taken after the bag is trimmed; an earlier copy could differ from the bag and
  // force a needless recount next time.
  colorCounted_ = true;
  countedBalls_ = Balls;
  countedAt_ = Balls ? Balls->childrenChanges() : 0;
  countedDict_ = colorsDict;
  countedMaybe_ = colorsMaybe;
}

void mainscript::CheckEmptyPostion(int row, int col, int& count) {
  // Cells beyond the edge do not count as empty, and the test also keeps the board index in range.
  if (row < 0 || row >= BallCreator::MAX_ROW || col < 0 || col >= BallCreator::columns) return;
  if (!BallCreator::_board[row][col].get()) count += 1;
}

int mainscript::EmptyPostionAroundBall(engine::GameObject* ballObject) {
  ball* b = ballObject ? ballObject->getComponent<ball>() : nullptr;
  if (!b) return 0;
  int r = b->layout_row, c = b->layout_col, count = 0;
  CheckEmptyPostion(r, c - 1, count);
  CheckEmptyPostion(r, c + 1, count);
  // Odd rows touch columns c and c+1 instead. A ball at row 4, column 3 looks at columns 2 and 3
  // above and below; at row 5, column 3 it looks at 3 and 4. The result lies between 0 and 6.
  int shift = (r % 2 == 0) ? -1 : 0;  // even rows touch columns c-1 and c above and below
  for (int dr : {-1, 1}) {
    CheckEmptyPostion(r + dr, c + shift, count);
    CheckEmptyPostion(r + dr, c + shift + 1, count);
  }
  return count;
}

ColorWeights mainscript::FindEachColorBallCount() {
  ColorWeights weights;
  if (BallCreator::allBubbles.empty()) return weights;
  // The lowest row in use has to be known before any ball is weighed, hence the two passes.
  int maxRow = 0;
  for (const auto& ref : BallCreator::allBubbles)
    if (engine::GameObject* o = ref.get())
      if (ball* b = o->getComponent<ball>()) maxRow = std::max(maxRow, b->layout_row);
  for (const auto& ref : BallCreator::allBubbles) {
    engine::GameObject* o = ref.get();
    ball* b = o ? o->getComponent<ball>() : nullptr;
    // With the lowest ball in row 12, rows 4 to 12 weigh.
    if (!b || b->layout_row < maxRow - (kWeightedRows - 1) || b->chainBall) continue;
    int code = static_cast<int>(b->ball_color);
    BallColor first = BallColor::none, second = BallColor::none;
    // The ranges map special kinds back to plain colours: 8 and 28 both become 1, 12 and 32 both
    // become 5. Other codes leave first as none and add no weight.
    if (code >= 1 && code <= 5)
      first = b->ball_color;
    else if (code >= 8 && code <= 12)
      first = static_cast<BallColor>(code - 7);
    else if (code >= 28 && code <= 32)
      first = static_cast<BallColor>(code - 27);
    else if (code >= 33 && code <= 42)
      std::tie(first, second) = TwoColorsOf(code);
    if (first == BallColor::none) continue;
    int n = EmptyPostionAroundBall(o);
    // The added 1 lets a fully enclosed ball still count. A ball with three empty neighbours adds
    // 4, and a two-colour ball adds its full weight to both colours.
    addWeight(weights, first, n + 1);
    if (second != BallColor::none) addWeight(weights, second, n + 1);
  }
  return weights;
}

BallColor mainscript::DrawWeighted(const ColorWeights& weights, BallColor last, engine::Random& random, int& draws) {
  int total = 0;
  for (const auto& [c, w] : weights) total += w;
  draws = 0;
  BallColor colour = BallColor::none;
  // A total below 2 leaves no number to draw. draws stays 0, which tells createFirstBall to keep
  // the colour from the bag.
  if (total < 2) return colour;
  while (true) {
    int a = random.range(1, total);
    draws += 1;
    int running = 0;
    for (const auto& [c, w] : weights) {
      running += w;
      // With weights 3 and 2, a runs from 1 to 4: 1 to 3 pick the first colour, 4 the second.
      if (running >= a) {
        colour = c;
        break;
      }
    }
    // The coin is tossed only for a repeat of last, and the draw limit ends the loop when a single
    // colour is left on the board.
    if (colour != last || random.value() <= 0.5f || draws >= kMaxDraws) break;
  }
  return colour;
}

BallColor mainscript::FixedFirstColor(int level) {
  switch (level) {
    case 1: case 41: case 101: case 121: case 141: return BallColor::blue;
    case 5: case 161: case 201: case 221: return BallColor::yellow;
    case 6: return BallColor::red;
    case 261: return BallColor::green;
    default: return BallColor::none;
  }
}

// Colour sources are applied in rising priority: bag, weighted draw, the level's fixed first
// colour, then the launcherColors queue. Each later one overwrites the earlier.
engine::GameObject* mainscript::createFirstBall(engine::Vec3 position) {
  engine::Random& random = engine().random();
  GetColorsInGame();
  BallColor colour = BallColor::random;
  if (!colorsMaybe.empty()) colour = colorsMaybe[random.range(0, static_cast<int>(colorsMaybe.size()))];

  int draws = 0;
  BallColor drawn = DrawWeighted(FindEachColorBallCount(), lastBallColor, random, draws);
  if (draws > 0) {
    colour = drawn;
    engine::Log::info("重复次数 :" + std::to_string(draws));
  }

  bool named = false;
  if (BallCreator::firstballflag) {
    // The flag is used up by the first ball even on a level without a fixed colour, so later balls
    // are never fixed.
    BallCreator::firstballflag = false;
    if (BallColor fixed = FixedFirstColor(currentLevel); fixed != BallColor::none) colour = fixed, named = true;
  }
  if (!launcherColors.empty()) {
    colour = static_cast<BallColor>(launcherColors.front());
    launcherColors.erase(launcherColors.begin());
  }

  // Stored after all overrides, so the next weighted draw avoids repeating the colour really used.
  lastBallColor = colour;
  if (!creatorBall) return nullptr;
  engine::GameObject* o = creatorBall->createBall(position, static_cast<int>(colour), true, -1, -1);
  if (named && o) namedColorBalls.push_back(o);
  return o;
}

void mainscript::SetColorsForNewBall() {
  // An empty dictionary would leave no entry to pick below.
  if (colorsDict.empty()) return;
  for (engine::GameObject* slot : {boxCatapult, boxSecond, boxThird}) {
    Grid* g = SlotOf(slot);
    engine::GameObject* o = g ? g->Busy() : nullptr;
    auto* look = o ? o->getComponent<ColorBallScript>() : nullptr;
    if (!look || findInArray(namedColorBalls, o)) continue;
    int main = static_cast<int>(look->mainColor);
    // Special kinds lie outside 1 to 5 and keep their look; a plain colour still in play is left
    // alone too.
    if (!IsNormalBubble(main) || inDict(look->mainColor)) continue;
    auto it = colorsDict.begin();
    // A map has no index access, so the iterator is stepped forward: three colours give 0 to 2
    // steps.
    std::advance(it, engine().random().range(0, static_cast<int>(colorsDict.size())));
    look->SetColor(static_cast<int>(it->second));
  }
}

engine::Routine mainscript::CheckColors() {
  // Counting once before the loop gives the first recolouring a dictionary to work from. Each
  // later one uses the count of the previous pass, and the wait in the loop hands control back to
  // the engine every frame.
  GetColorsInGame();
  co_await engine::endOfFrame();
  while (true) {
    SetColorsForNewBall();
    GetColorsInGame();
    co_await engine::endOfFrame();
  }
}
