/*
 * Turns game time into a sheet cell and shows its picture. FrameAt does the arithmetic without
 * changing the object; update keeps its result in current_ and touches the renderer only when
 * sheetCell differs from shown_, which starts at -1 so that cell 0 counts as a change.
 */
#include "fx/AnimateTiledTexture.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

AnimateTiledTexture::Frame AnimateTiledTexture::FrameAt(double time) const {
  Frame f;
  // Counts below 1 act as 1, which keeps the divisions and remainders below defined.
  int cols = colCount > 0 ? colCount : 1;
  int rows = rowCount > 0 ? rowCount : 1;
  int total = totalCells > 0 ? totalCells : 1;
  long long i = static_cast<long long>(time * fps) % total;
  // A negative time leaves a negative remainder; adding total brings it back into range.
  f.index = int(i < 0 ? i + total : i);
  f.scale = {1.0f / float(cols), 1.0f / float(rows)};
  // On a 4 x 4 sheet starting at row 0, column 0, index 6 gives column 2, row 1, offset (0.5, 0.5)
  // and sheetCell 6.
  int col = colNumber + f.index % cols;
  int row = rowNumber + f.index / cols;
  f.offset = {float(col) / float(cols), 1.0f - 1.0f / float(rows) - float(row) / float(rows)};
  f.sheetCell = row * cols + col;
  return f;
}

void AnimateTiledTexture::readFields(engine::FieldReader& r) {
  r.read("colCount", colCount);
  r.read("rowCount", rowCount);
  r.read("totalCells", totalCells);
  r.read("fps", fps);
  r.read("rowNumber", rowNumber);
  r.read("colNumber", colNumber);
  cells = r.sprites("cells");
  if (colCount <= 0 || rowCount <= 0 || totalCells <= 0)
    r.error("colCount", "the sheet needs at least one column, one row and one cell");
}

void AnimateTiledTexture::update() {
  current_ = FrameAt(engine().time().time);
  if (current_.sheetCell == shown_) return;
  shown_ = current_.sheetCell;
  auto* renderer = gameObject()->getComponent<engine::SpriteRenderer>();
  if (renderer && current_.sheetCell >= 0 && size_t(current_.sheetCell) < cells.size()) {
    renderer->sprite = cells[size_t(current_.sheetCell)];
    engine().markDirty();
  }
}
