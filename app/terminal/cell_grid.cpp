/*
 * Stores styled character cells row by row in one vector and converts between their code points
 * and UTF-8. Put and Fill ignore positions outside the grid, and Write decodes text and passes
 * each code point to Put. On the way out, ToText trims the rows that RowText encodes.
 */
#include "app/terminal/cell_grid.h"

namespace yg::terminal {

void CellGrid::Resize(int cols, int rows) {
  cols_ = cols < 0 ? 0 : cols;
  rows_ = rows < 0 ? 0 : rows;
  cells_.resize(static_cast<size_t>(cols_) * rows_);
  // The vector's resize keeps old cells, which a new width would move to other positions, so all
  // are reset.
  Clear();
}

void CellGrid::Clear() {
  for (Cell& c : cells_) c = Cell{};
}

void CellGrid::Put(int col, int row, char32_t glyph, const CellStyle& style) {
  if (!Contains(col, row)) return;
  Cell& c = At(col, row);
  // Saved before the style is overwritten, so text without a background keeps the one already
  // painted there.
  const Rgb bg = c.style.bg;
  const bool hadBg = c.style.hasBg;
  c.glyph = glyph;
  c.style = style;
  if (!style.hasBg && hadBg) {
    c.style.bg = bg;
    c.style.hasBg = true;
  }
  c.fill = false;
}

void CellGrid::Fill(int col, int row, char32_t glyph, Rgb bg) {
  if (!Contains(col, row)) return;
  Cell& c = At(col, row);
  c.glyph = glyph;
  c.style = CellStyle{};
  c.style.bg = bg;
  c.style.hasBg = true;
  c.fill = true;
}

int CellGrid::Write(int col, int row, std::string_view utf8, const CellStyle& style, int minCol, int maxCol) {
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, i);
    if (col >= minCol && col < maxCol) Put(col, row, c, style);
    // Clipped glyphs still advance: "abcd" at column 8 with maxCol 10 writes two glyphs and
    // returns 12.
    ++col;
  }
  return col;
}

std::string CellGrid::RowText(int row) const {
  std::string out;
  if (row < 0 || row >= rows_) return out;
  for (int col = 0; col < cols_; ++col) AppendUtf8(out, At(col, row).glyph);
  return out;
}

std::string CellGrid::ToText() const {
  std::string out;
  for (int row = 0; row < rows_; ++row) {
    std::string line = RowText(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}

// Needs i below the size and always advances it, so loops over text end even on malformed bytes.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t c = 0;
  if ((b0 & 0xe0) == 0xc0) {
    extra = 1;
    c = b0 & 0x1f;
  } else if ((b0 & 0xf0) == 0xe0) {
    extra = 2;
    c = b0 & 0x0f;
  } else if ((b0 & 0xf8) == 0xf0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    return U'\uFFFD';
  }
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed: e2 82 41 gives U+FFFD, then 'A'.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return U'\uFFFD';
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
  }
  return c;
}

// U+20AC falls in the three-byte range and becomes e2 82 ac.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

// Counts just as Write advances, so it gives the columns a text takes there.
int Utf8Length(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size();) {
    DecodeUtf8(text, i);
    ++n;
  }
  return n;
}

}  // namespace yg::terminal
