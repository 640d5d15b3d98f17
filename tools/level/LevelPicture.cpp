/*
 * Turns the map of the loaded level into a draw list, so a level must be loaded first. The last
 * row with a ball sets the number of rows and with it the screen size; then each row adds its band
 * and label, if it has them, followed by its balls.
 */
#include "LevelPicture.h"

#include <algorithm>
#include <string>

#include "board/BallColorNames.h"
#include "board/BoardGeometry.h"
#include "level/LevelData.h"

namespace {
// Odd rows sit half a cell to the right, so this step leaves diagonal neighbours one cell width
// apart: 0.5² + 0.866² is about 1.
constexpr float kRowStep = kPictureCell * 0.8660254f;
constexpr float kMargin = 48;        // room for the row numbers on the left
constexpr int kLeastRows = 12;
const engine::Color kBackdrop = engine::Color::rgba8(33, 43, 69);
const engine::Color kBand = engine::Color::rgba8(43, 54, 82);
const engine::Color kLabel = engine::Color::rgba8(217, 224, 242);
}  // namespace

engine::DrawList LevelPicture() {
  int lastRow = 0;
  // The last hit wins: a final ball at index 130 gives row 130 / 11 = 11, thus 12 rows.
  for (int i = 0; i < LevelData::kCells; ++i)
    if (LevelData::map[static_cast<size_t>(i)] > 0) lastRow = i / LevelData::kCols;
  int rows = std::max(kLeastRows, lastRow + 1);
  engine::DrawList list;
  list.screen = {kMargin + kPictureCell * LevelData::kCols + 8, kPictureCell + kRowStep * static_cast<float>(rows - 1) + 8};
  list.background = kBackdrop;
  bool rounded = LevelData::mode == ModeGame::Rounded;
  for (int r = 0; r < rows; ++r) {
    float y = 4 + kPictureCell / 2 + kRowStep * static_cast<float>(r);
    if (r % 5 == 0) {
      engine::DrawCommand band;
      band.kind = engine::DrawKind::Fill;
      band.center = {list.screen.x / 2, y};
      band.size = {list.screen.x, kRowStep};
      band.color = kBand;
      list.add(band);
      engine::DrawCommand label;
      label.kind = engine::DrawKind::Text;
      label.text = std::to_string(rounded ? r + 6 : r);
      label.font = "DejaVuSans";
      label.fontSize = 20;
      label.center = {kMargin / 2, y};
      label.size = {kMargin, kRowStep};
      label.color = kLabel;
      list.add(label);
    }
    for (int c = 0; c < LevelData::kCols; ++c) {
      int code = LevelData::map[static_cast<size_t>(r * LevelData::kCols + c)];
      if (code <= 0 || !BoardCellExists(r, c)) continue;
      engine::DrawCommand ball;
      ball.kind = engine::DrawKind::Sprite;
      ball.sprite = "ball_" + std::string(BallColorName(code));
      // Column 0 is centred at 48 + 32 = 80 in an even row and at 48 + 64 = 112 in an odd one.
      ball.center = {kMargin + kPictureCell * (static_cast<float>(c) + (r % 2 ? 1.0f : 0.5f)), y};
      ball.size = {kPictureCell, kPictureCell};
      list.add(ball);
    }
  }
  return list;
}
