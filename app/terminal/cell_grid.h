#pragma once
// CellGrid: the character cells the terminal front end draws into. Each cell holds one glyph
// (a Unicode code point), its foreground and background colours and a few attributes. The
// grid is plain data: the curses presenter copies it to the terminal, tests read it as text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yg::terminal {

// A colour packed as 0xRRGGBB.
using Rgb = uint32_t;

struct CellStyle {
  Rgb fg = 0xc0c0c0;
  Rgb bg = 0x000000;
  bool hasFg = false;
  bool hasBg = false;
  bool bold = false;
  bool dim = false;
  bool reverse = false;
};

struct Cell {
  char32_t glyph = U' ';
  CellStyle style;
  // The glyph only stands for a filled area: with colours, the cell is drawn as its background.
  bool fill = false;
};

class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int cols, int rows) { Resize(cols, rows); }

  // Resizes (keeping the capacity it had) and clears.
  void Resize(int cols, int rows);
  void Clear();
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

  Cell& At(int col, int row) { return cells_[static_cast<size_t>(row) * cols_ + col]; }
  const Cell& At(int col, int row) const { return cells_[static_cast<size_t>(row) * cols_ + col]; }
  // Writes a glyph; outside the grid nothing happens.
  void Put(int col, int row, char32_t glyph, const CellStyle& style);
  // A filled cell in colour `bg` (the glyph shows the fill without colours).
  void Fill(int col, int row, char32_t glyph, Rgb bg);
  // Writes UTF-8 text from (col, row) on one row, clipped to [minCol, maxCol); returns the
  // column after the last glyph written. The background of each cell is kept unless `style`
  // has one.
  int Write(int col, int row, std::string_view utf8, const CellStyle& style, int minCol = 0, int maxCol = 1 << 30);

  // One row as UTF-8, trailing spaces kept.
  std::string RowText(int row) const;
  // Every row, each ending with a newline, trailing spaces removed.
  std::string ToText() const;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::vector<Cell> cells_;
};

// Decodes one UTF-8 code point at `i` and advances it; invalid bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& i);
// Appends the UTF-8 bytes of `c`.
void AppendUtf8(std::string& out, char32_t c);
// Code points in `text`.
int Utf8Length(std::string_view text);

}  // namespace yg::terminal
