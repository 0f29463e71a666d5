#pragma once
// CellMapping: between the engine's screen pixels (origin bottom-left, y up) and the
// terminal's character cells (origin top-left, rows down) of the game area. The screen keeps
// the size the game is authored for; each cell covers width/cols by height/rows pixels, so a
// larger terminal shows the same layout with finer cells.

#include "platform/math.h"

namespace yg::terminal {

struct CellRect {
  int col0 = 0, row0 = 0;  // first cell
  int col1 = 0, row1 = 0;  // one past the last cell
  bool Empty() const { return col1 <= col0 || row1 <= row0; }
};

class CellMapping {
 public:
  CellMapping() = default;
  CellMapping(int screenWidth, int screenHeight, int cols, int rows)
      : width_(screenWidth), height_(screenHeight), cols_(cols), rows_(rows) {}

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  float CellWidth() const { return cols_ > 0 ? static_cast<float>(width_) / cols_ : 1.0f; }
  float CellHeight() const { return rows_ > 0 ? static_cast<float>(height_) / rows_ : 1.0f; }

  // The centre of a cell in screen pixels.
  Vector2 CellCentre(int col, int row) const {
    return {(col + 0.5f) * CellWidth(), (rows_ - row - 0.5f) * CellHeight()};
  }
  // The cell holding a screen point (may lie outside the area).
  void CellOf(Vector2 screen, int& col, int& row) const;
  // Cells whose centres lie inside a screen rectangle; a rectangle thinner than a cell still
  // gets the row or column under its middle, so small labels stay visible.
  CellRect CellsOf(const Rect& screen) const;

 private:
  int width_ = 1080, height_ = 1920;
  int cols_ = 80, rows_ = 23;
};

}  // namespace yg::terminal
