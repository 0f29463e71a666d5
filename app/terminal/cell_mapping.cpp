#include "app/terminal/cell_mapping.h"

#include <cmath>

namespace yg::terminal {

void CellMapping::CellOf(Vector2 screen, int& col, int& row) const {
  col = static_cast<int>(std::floor(screen.x / CellWidth()));
  row = rows_ - 1 - static_cast<int>(std::floor(screen.y / CellHeight()));
}

namespace {
// Cells [first, last) whose centres lie in [lo, hi] along one axis of `count` cells of `size`;
// at least the one under the middle when the span is not empty.
void Span(float lo, float hi, float size, int count, int& first, int& last) {
  first = static_cast<int>(std::ceil(lo / size - 0.5f));
  last = static_cast<int>(std::floor(hi / size - 0.5f)) + 1;
  if (last <= first && hi > lo) {
    first = static_cast<int>(std::floor((lo + hi) * 0.5f / size));
    last = first + 1;
  }
  if (first < 0) first = 0;
  if (last > count) last = count;
}
}  // namespace

CellRect CellMapping::CellsOf(const Rect& r) const {
  CellRect out;
  Span(r.x, r.x + r.width, CellWidth(), cols_, out.col0, out.col1);
  int y0 = 0, y1 = 0;  // in rows counted from the bottom
  Span(r.y, r.y + r.height, CellHeight(), rows_, y0, y1);
  out.row0 = rows_ - y1;
  out.row1 = rows_ - y0;
  return out;
}

}  // namespace yg::terminal
