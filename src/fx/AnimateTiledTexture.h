#pragma once
// Steps through the cells of a sprite sheet laid out in colCount x rowCount cells: cell index =
// int(time x fps) mod totalCells, time = seconds since the start of the game. The texture scale
// and offset of the cell follow the sheet's rule (offset y counts from the top row); the sprite
// renderer shows the picture of that cell from `cells` (the sheet cut in reading order, row by row).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class AnimateTiledTexture : public engine::Behaviour {
 public:
  int colCount = 4;
  int rowCount = 4;
  int totalCells = 4;
  float fps = 10;
  int rowNumber = 0;  // first row of the animation
  int colNumber = 0;  // first column of the animation
  std::vector<std::string> cells;

  struct Frame {
    int index = 0;           // cell of the animation now shown
    engine::Vec2 scale;      // texture scale: one cell
    engine::Vec2 offset;     // texture offset of the cell (0..1, y up from the sheet's bottom)
    int sheetCell = 0;       // the cell in reading order (row from the top x colCount + column)
  };
  // The cell at a game time.
  Frame FrameAt(double time) const;

  // Reads the sheet's layout, the rate and the cell pictures.
  void readFields(engine::FieldReader& r);
  // Shows the cell of the current game time.
  void update() override;

  // The frame last applied.
  const Frame& current() const { return current_; }

 private:
  Frame current_{};
  int shown_ = -1;
};
