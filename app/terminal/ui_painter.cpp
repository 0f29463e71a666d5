#include "app/terminal/ui_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/terminal/glyph_rules.h"
#include "app/terminal/sprite_labels.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace yg::terminal {

namespace {

// Clamps first, so that a colour brighter than 1 does not wrap around in the byte; 0.5 gives
// 127.5, which rounds to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Rgb Pack(float r, float g, float b) {
  return (static_cast<Rgb>(Channel(r)) << 16) | (static_cast<Rgb>(Channel(g)) << 8) | Channel(b);
}

// Rectangles that do not overlap give one whose end lies at or before its start, in which Inside
// finds no cell.
CellRect Intersect(const CellRect& a, const CellRect& b) {
  return {std::max(a.col0, b.col0), std::max(a.row0, b.row0), std::min(a.col1, b.col1), std::min(a.row1, b.row1)};
}

// The end column and row are exclusive, as in the loops over cells below.
bool Inside(const CellRect& r, int col, int row) { return col >= r.col0 && col < r.col1 && row >= r.row0 && row < r.row1; }

// Finds the word anywhere in the name, ignoring the case of ASCII letters: "skillbutton" matches
// "MainSkillButton". An empty word matches nothing, rather than everything.
bool ContainsWord(std::string_view name, std::string_view word) {
  if (word.empty() || name.size() < word.size()) return false;
  for (size_t i = 0; i + word.size() <= name.size(); ++i) {
    size_t k = 0;
    while (k < word.size() && std::tolower(static_cast<unsigned char>(name[i + k])) ==
                                  std::tolower(static_cast<unsigned char>(word[k])))
      ++k;
    if (k == word.size()) return true;
  }
  return false;
}

// Buttons Esc looks for, in this order, before reporting the key itself.
constexpr std::string_view kEscapeWords[] = {"pause", "resume", "back", "close"};

// Partial blocks: eighths of a cell filled from the left or from the bottom.
constexpr char32_t kLeftEighths[8] = {U' ', U'▏', U'▎', U'▍', U'▌', U'▋', U'▊', U'▉'};
constexpr char32_t kLowerEighths[8] = {U' ', U'▁', U'▂', U'▃', U'▄', U'▅', U'▆', U'▇'};

// Whether the cell centre at (px, py) of rectangle r falls inside a radial fill.
bool InRadialFill(const Image& image, const Rect& r, float px, float py) {
  const float fill = image.FillAmount();
  if (fill >= 1.0f) return true;
  if (fill <= 0.0f) return false;
  float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  float span = 360.0f, start = 270.0f;  // degrees, counter-clockwise from +x; start is the origin's side
  // Keeps the origin within 0..3, the range of the four-entry tables below.
  const int origin = image.fillOrigin & 3;
  switch (image.fillMethod) {
    case Image::FillMethod::Radial90: {
      // Origins: bottom-left, top-left, top-right, bottom-right corners.
      static constexpr float kx[4] = {0, 0, 1, 1}, ky[4] = {0, 1, 1, 0}, ks[4] = {90, 0, 270, 180};
      cx = r.x + r.width * kx[origin];
      cy = r.y + r.height * ky[origin];
      span = 90.0f;
      start = ks[origin];
      break;
    }
    case Image::FillMethod::Radial180: {
      // Origins: bottom, left, top, right edges.
      static constexpr float kx[4] = {0.5f, 0, 0.5f, 1}, ky[4] = {0, 0.5f, 1, 0.5f}, ks[4] = {180, 90, 0, 270};
      cx = r.x + r.width * kx[origin];
      cy = r.y + r.height * ky[origin];
      span = 180.0f;
      start = ks[origin];
      break;
    }
    default: {
      // Origins: bottom, right, top, left.
      static constexpr float ks[4] = {270, 0, 90, 180};
      start = ks[origin];
      break;
    }
  }
  // Dividing by the rectangle's size measures angles as if it were square, so the diagonal of a
  // wide one still lies at 45 degrees. The lower bound avoids dividing by zero for a flat
  // rectangle.
  const float dx = (px - cx) / std::max(r.width, 1e-3f), dy = (py - cy) / std::max(r.height, 1e-3f);
  float angle = std::atan2(dy, dx) * 57.29578f;
  // How far the cell lies past the start, going the way the fill turns. For a full circle from the
  // top (90 degrees), clockwise and a quarter full, a cell to the right has angle 0 and gives 90,
  // just inside; one below has -90 and gives 180, outside.
  float from = image.fillClockwise ? start - angle : angle - start;
  if (span < 360.0f) {
    // Corner and edge fills sweep from the side next to the origin.
    from = image.fillClockwise ? angle - start : start + span - angle;
    from = std::fmod(from + 720.0f, 360.0f);
    if (from > span) return false;
  } else {
    // fmod keeps the sign of its argument, so two full turns are added first to bring the result
    // into 0..360.
    from = std::fmod(from + 720.0f, 360.0f);
  }
  return from <= fill * span + 1e-3f;
}

}  // namespace

// Moves each channel from the colour below towards the new one by alpha: white at 0.5 over black
// gives 0x808080.
Rgb Blend(Rgb under, float r, float g, float b, float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  const float ur = ((under >> 16) & 0xff) / 255.0f, ug = ((under >> 8) & 0xff) / 255.0f, ub = (under & 0xff) / 255.0f;
  return Pack(ur + (r - ur) * alpha, ug + (g - ug) * alpha, ub + (b - ub) * alpha);
}

char32_t ShadeOf(Rgb c) {
  const float lum = (0.299f * ((c >> 16) & 0xff) + 0.587f * ((c >> 8) & 0xff) + 0.114f * (c & 0xff)) / 255.0f;
  if (lum < 0.2f) return U' ';
  if (lum < 0.45f) return U'░';
  if (lum < 0.7f) return U'▒';
  return U'▓';
}

// Paint clears these lists without giving up their memory, so the room reserved here serves from
// frame to frame.
UiPainter::UiPainter() {
  targets_.reserve(32);
  candidates_.reserve(64);
  glyphs_.reserve(512);
  styles_.reserve(16);
  lineStarts_.reserve(64);
}

// Returns the first match in candidates_, so a button on a later canvas, drawn over the others,
// wins over one beneath it. Candidates whose object is gone are passed over. The pointer is good
// until CollectTargets runs again.
const ShortcutTarget* UiPainter::Named(std::string_view word) const {
  for (const ShortcutTarget& t : candidates_)
    if (t.object.Get() && ContainsWord(t.object.Get()->Name(), word)) return &t;
  return nullptr;
}

void UiPainter::Paint(Engine& engine, const CellMapping& map, CellGrid& grid, bool colour) {
  drewAny_ = false;
  if (notes_) notes_->Clear();
  for (Canvas* canvas : engine.Ui().Canvases()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    // A canvas kept over a world object (an enemy's health bar) would cover the scene's marks,
    // and the marks carry their own bars here.
    if (ShowsMarkBars(canvas->Owner())) continue;
    for (const UiElement& e : canvas->Elements()) PaintElement(*canvas, e, map, grid, colour);
  }
  CollectTargets(engine, map);
  escape_ = nullptr;
  escapeWord_ = {};
  for (std::string_view word : kEscapeWords)
    if ((escape_ = Named(word))) {
      escapeWord_ = word;
      break;
    }
  // The skill's button, not a tab or a shop slot showing a skill.
  skill_ = Named("skillbutton");
  for (const ShortcutTarget& t : candidates_) {
    if (skill_) break;
    const SceneObject* object = t.object.Get();
    if (object && ContainsWord(object->Name(), "skill") && !ContainsWord(object->Name(), "tab") &&
        !ContainsWord(object->Name(), "slot"))
      skill_ = &t;
  }
  if (skill_ == escape_) skill_ = nullptr;
  numberable_ = 0;
  for (const ShortcutTarget& t : candidates_) numberable_ += &t != escape_ && &t != skill_;
  const int pages = std::max(1, (numberable_ + kMaxNumbered - 1) / kMaxNumbered);
  // Another screen (its first button changed) opens at its first ten.
  SceneObject* first = nullptr;
  for (const ShortcutTarget& t : candidates_)
    if (&t != escape_ && &t != skill_) {
      first = t.object.Get();
      break;
    }
  if (firstButton_.Get() != first) {
    firstButton_ = first;
    page_ = 0;
  }
  page_ %= pages;
  int index = 0;
  for (const ShortcutTarget& t : candidates_) {
    if (static_cast<int>(targets_.size()) == kMaxNumbered) break;
    if (&t == escape_ || &t == skill_) continue;
    if (index++ >= page_ * kMaxNumbered) targets_.push_back(t);
  }
  // Number badges on the buttons the number keys press.
  CellStyle badge;
  badge.reverse = true;
  badge.bold = true;
  const auto holdsText = [&](int col, int row) {
    const Cell& cell = grid.At(col, row);
    return !cell.fill && cell.glyph != U' ';
  };
  for (size_t i = 0; i < targets_.size(); ++i) {
    const int number = static_cast<int>(i + 1) % 10;
    int col = targets_[i].col;
    const int row = targets_[i].row;
    if (!grid.Contains(col, row)) continue;
    // A button without a picture starts with its label: the badge goes just before it.
    if (holdsText(col, row) && grid.Contains(col - 1, row) && !holdsText(col - 1, row)) --col;
    grid.Put(col, row, static_cast<char32_t>(U'0' + number), badge);
  }
}

void UiPainter::PaintElement(Canvas& canvas, const UiElement& e, const CellMapping& map, CellGrid& grid,
                             bool colour) {
  if (!e.graphic || !e.graphic->IsActiveAndEnabled() || e.alpha <= 0.02f) return;
  const CellRect cells = map.CellsOf(canvas.CanvasToScreen(e.worldRect));
  CellRect clip{0, 0, grid.Cols(), grid.Rows()};
  if (e.clipped) clip = Intersect(clip, map.CellsOf(canvas.CanvasToScreen(e.clip)));
  if (notes_ && (!e.image || e.image->GetColor().a * e.alpha > 0.02f))
    notes_->elements.push_back({e.object, Intersect(cells, clip)});
  if (e.image) {
    drewAny_ = true;
    // A thin image turned about the view axis is a line (the map's paths).
    const Quaternion& q = e.object->GetTransform().LocalRotation();
    const float radians = 2.0f * std::atan2(q.z, q.w);
    if (std::fabs(std::sin(radians)) > 0.02f && e.worldRect.height * 3.0f < e.worldRect.width) {
      PaintLine(canvas, e, radians, clip, map, grid);
    } else {
      PaintImage(e, cells, clip, map, grid, colour);
      PaintLabel(e, cells, clip, grid);
    }
  }
  if (e.text && !NamedByItsPicture(e)) PaintText(e, cells, clip, grid), drewAny_ = true;
}

// A map icon's one-letter glyph label, where the terminal already writes the icon's word.
bool UiPainter::NamedByItsPicture(const UiElement& e) {
  if (e.object->Name() != "Glyph") return false;
  const SceneObject* parent = e.object->Parent();
  const Image* picture = parent ? parent->GetComponent<Image>() : nullptr;
  return picture && !SpriteLabel(picture->sprite).empty();
}

void UiPainter::PaintLine(Canvas& canvas, const UiElement& e, float radians, const CellRect& clip,
                          const CellMapping& map, CellGrid& grid) {
  const Color c = e.image->GetColor();
  if (c.a * e.alpha <= 0.02f) return;
  const Rect& r = e.worldRect;
  const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  const Vector2 half = Vector2{std::cos(radians), std::sin(radians)} * (r.width * 0.5f);
  const Rect a = canvas.CanvasToScreen(Rect{centre.x - half.x, centre.y - half.y, 0, 0});
  const Rect b = canvas.CanvasToScreen(Rect{centre.x + half.x, centre.y + half.y, 0, 0});
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  map.CellOf({a.x, a.y}, c0, r0);
  map.CellOf({b.x, b.y}, c1, r1);
  const int dc = c1 - c0, dr = r1 - r0;
  CellStyle s;
  s.fg = Pack(c.r, c.g, c.b);
  s.hasFg = true;
  // Cell by cell along the longer axis: a run along a row is '─', along a column '│', and each
  // step to another row and column a slant, so a shallow line reads as a staircase.
  const int steps = std::max(std::abs(dc), std::abs(dr));
  int lastCol = c0, lastRow = r0;
  for (int i = 0; i <= steps; ++i) {
    const float t = steps ? static_cast<float>(i) / steps : 0.0f;
    const int col = c0 + static_cast<int>(std::lround(dc * t)), row = r0 + static_cast<int>(std::lround(dr * t));
    char32_t glyph = std::abs(dr) > std::abs(dc) ? U'│' : U'─';
    if (i > 0 && row != lastRow && col != lastCol) glyph = (col > lastCol) == (row > lastRow) ? U'╲' : U'╱';
    else if (i > 0 && row != lastRow) glyph = U'│';
    else if (i > 0 && col != lastCol) glyph = U'─';
    if (Inside(clip, col, row)) grid.Put(col, row, glyph, s);
    lastCol = col;
    lastRow = row;
  }
}

// A word over a small picture (its sprite's, or a button's name when nothing else names it),
// in black or white, whichever reads on the picture's colour.
void UiPainter::PaintLabel(const UiElement& e, const CellRect& cells, const CellRect& clip, CellGrid& grid) {
  const Image& image = *e.image;
  if (image.type == Image::Type::Filled && image.FillAmount() < 1.0f) return;
  std::string_view word = SpriteLabel(image.sprite);
  const bool button = e.selectable && &e.selectable->Owner() == e.object &&
                      dynamic_cast<PointerClickHandler*>(e.selectable) && !e.object->GetComponentInChildren<Text>();
  if (word.empty() && button) {
    word = e.object->Name();
    if (word.size() > 6 && word.ends_with("Button")) word.remove_suffix(6);
  }
  if (word.empty()) return;
  const int width = cells.col1 - cells.col0;
  if (width <= 0 || cells.Empty()) return;
  int length = Utf8Length(word);
  const int whole = length;
  if (length > width) length = 1;  // too narrow for the word: its first letter
  // A button's name standing for its label is text; a picture's word is only a sign.
  PaintNotes::Label* note = nullptr;
  if (notes_ && SpriteLabel(image.sprite).empty()) {
    notes_->labels.push_back({e.object, notes_->glyphs.size(), 0, whole, whole - length, button && !e.interactable});
    note = &notes_->labels.back();
  }
  const Color c = image.GetColor();
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  CellStyle s;
  s.fg = c.a * e.alpha > 0.3f && lum > 0.5f ? 0x000000 : 0xffffff;
  s.hasFg = true;
  s.bold = true;
  s.dim = button && !e.interactable;
  const int row = cells.row0 + (cells.row1 - cells.row0 - 1) / 2;
  int col = cells.col0 + (width - length) / 2;
  size_t i = 0;
  for (int k = 0; k < length && i < word.size(); ++k, ++col) {
    const char32_t glyph = DecodeUtf8(word, i);
    if (Inside(clip, col, row)) {
      grid.Put(col, row, glyph, s);
      if (note) notes_->glyphs.push_back({col, row, glyph}), ++note->count;
    }
  }
}

// Works on two rectangles: cells, the picture's whole extent, which measures a partial fill, and
// area, the part left by the mask, which limits what is drawn.
void UiPainter::PaintImage(const UiElement& e, const CellRect& cells, const CellRect& clip, const CellMapping& map,
                           CellGrid& grid, bool colour) {
  (void)colour;
  const Image& image = *e.image;
  Color c = image.GetColor();
  // The state changes only the image on the selectable's own object; other pictures inside the
  // button keep their colours.
  if (e.selectable && e.selectable->Owner().GetComponent<Image>() == &image) {
    // A pressed button darkens, a disabled one fades.
    const Selectable::State state = e.selectable->CurrentState();
    if (state == Selectable::State::Pressed) c = Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a);
    if (state == Selectable::State::Disabled || !e.interactable) c = c.WithAlpha(c.a * 0.5f);
  }
  const float alpha = c.a * e.alpha;
  if (alpha <= 0.02f) return;
  const CellRect area = Intersect(cells, clip);
  if (area.Empty()) return;

  auto fillCell = [&](int col, int row) {
    if (!grid.Contains(col, row)) return;
    const Cell& under = grid.At(col, row);
    // Blends over the background that earlier elements left in the cell, or over black where there
    // is none, so see-through panels tint what lies beneath them.
    const Rgb rgb = Blend(under.style.hasBg ? under.style.bg : 0, c.r, c.g, c.b, alpha);
    grid.Fill(col, row, ShadeOf(rgb), rgb);
  };
  // Draws the cell where a bar ends. The glyph covers just a part of it and takes the picture's
  // colour without blending.
  auto partialCell = [&](int col, int row, char32_t glyph) {
    if (!grid.Contains(col, row) || !Inside(area, col, row)) return;
    CellStyle s;
    s.fg = Pack(c.r, c.g, c.b);
    s.hasFg = true;
    grid.Put(col, row, glyph, s);
  };

  // A filled image at its full amount is painted like a plain one, without the work on partial
  // cells.
  const bool filled = image.type == Image::Type::Filled && image.FillAmount() < 1.0f;
  if (!filled) {
    for (int row = area.row0; row < area.row1; ++row)
      for (int col = area.col0; col < area.col1; ++col) fillCell(col, row);
    return;
  }
  const float fill = std::clamp(image.FillAmount(), 0.0f, 1.0f);
  // Measured before clipping, so that a bar half hidden by its mask still ends at the right place.
  const int w = cells.col1 - cells.col0, h = cells.row1 - cells.row0;
  if (image.fillMethod == Image::FillMethod::Horizontal) {
    // Counts in eighths of a cell: 10 columns at 0.33 give 26 eighths, so 3 full cells and a
    // fourth filled by 2 eighths. A full last cell leaves no rest, so the partial glyph never
    // falls past the bar's end.
    const int eighths = static_cast<int>(std::lround(w * 8 * fill));
    const int full = eighths / 8, rest = eighths % 8;
    const bool fromRight = (image.fillOrigin & 1) == 1;
    for (int row = area.row0; row < area.row1; ++row) {
      for (int k = 0; k < full; ++k) {
        const int col = fromRight ? cells.col1 - 1 - k : cells.col0 + k;
        if (Inside(area, col, row)) fillCell(col, row);
      }
      if (rest > 0) {
        const int col = fromRight ? cells.col1 - 1 - full : cells.col0 + full;
        // The block characters offer only a half and an eighth on the right side, so 4 to 7
        // eighths show as a half and 1 to 3 as one eighth.
        partialCell(col, row, fromRight ? (rest >= 4 ? U'▐' : U'▕') : kLeftEighths[rest]);
      }
    }
  } else if (image.fillMethod == Image::FillMethod::Vertical) {
    // The same count along the rows: 3 rows at 0.5 give 12 eighths, one full cell and a half one.
    const int eighths = static_cast<int>(std::lround(h * 8 * fill));
    const int full = eighths / 8, rest = eighths % 8;
    const bool fromTop = (image.fillOrigin & 1) == 1;
    for (int col = area.col0; col < area.col1; ++col) {
      for (int k = 0; k < full; ++k) {
        const int row = fromTop ? cells.row0 + k : cells.row1 - 1 - k;
        if (Inside(area, col, row)) fillCell(col, row);
      }
      if (rest > 0) {
        const int row = fromTop ? cells.row0 + full : cells.row1 - 1 - full;
        partialCell(col, row, fromTop ? (rest >= 4 ? U'▀' : U'▔') : kLowerEighths[rest]);
      }
    }
  } else {
    // Radial fills: each cell by the angle of its centre.
    const Rect screen{cells.col0 * map.CellWidth(), (map.Rows() - cells.row1) * map.CellHeight(),
                      w * map.CellWidth(), h * map.CellHeight()};
    // Rows count from the top but screen y from the bottom, which is why the rectangle's lower
    // edge comes from the rows beneath it: with 24 rows and row1 at 20, it lies 4 cell heights up.
    for (int row = area.row0; row < area.row1; ++row)
      for (int col = area.col0; col < area.col1; ++col) {
        const Vector2 p = map.CellCentre(col, row);
        if (InRadialFill(image, screen, p.x, p.y)) fillCell(col, row);
      }
  }
}

void UiPainter::PaintText(const UiElement& e, const CellRect& cells, const CellRect& clip, CellGrid& grid) {
  const Text& text = *e.text;
  const Color base = text.GetColor();
  if (base.a * e.alpha <= 0.1f) return;
  // Buttons that cannot be pressed read dim (a slider that only shows a value does not).
  const bool dim = e.selectable && dynamic_cast<PointerClickHandler*>(e.selectable) &&
                   (!e.interactable || e.selectable->CurrentState() == Selectable::State::Disabled);

  // Flatten the runs into glyphs with their styles.
  glyphs_.clear();
  styles_.clear();
  for (const TextRun& run : text.Runs()) {
    const Color rc = run.hasColor ? run.color : base;
    CellStyle s;
    s.fg = Pack(rc.r, rc.g, rc.b);
    s.hasFg = true;
    s.bold = run.bold || text.Bold();
    s.dim = dim;
    if (styles_.size() < 0xffff) styles_.push_back(s);
    const auto styleIndex = static_cast<uint16_t>(styles_.size() - 1);
    for (size_t i = 0; i < run.text.size();) glyphs_.push_back({DecodeUtf8(run.text, i), styleIndex});
  }
  if (glyphs_.empty()) return;

  const int width = cells.col1 - cells.col0;
  const int height = cells.row1 - cells.row0;
  if (width <= 0 || height <= 0) return;
  const bool wrap = text.wrap;

  // Lines as pairs of [start, end) glyph indices.
  lineStarts_.clear();
  const int n = static_cast<int>(glyphs_.size());
  int start = 0;
  while (start < n) {
    int end = start, lastSpace = -1;
    bool newline = false, wrapped = false;
    while (end < n) {
      if (glyphs_[end].c == U'\n') {
        newline = true;
        break;
      }
      if (wrap && end - start >= width) {
        wrapped = true;
        break;
      }
      if (glyphs_[end].c == U' ') lastSpace = end;
      ++end;
    }
    int next = end;
    if (newline) {
      next = end + 1;
    } else if (wrapped && glyphs_[end].c != U' ' && lastSpace > start) {
      end = lastSpace;  // break at the last space of the line
      next = lastSpace + 1;
    }
    lineStarts_.push_back(start);
    lineStarts_.push_back(end);
    start = next;
    // Spaces that open a wrapped line are dropped.
    if (wrapped)
      while (start < n && glyphs_[start].c == U' ') ++start;
  }
  const int lines = static_cast<int>(lineStarts_.size() / 2);
  PaintNotes::Label* note = nullptr;
  if (notes_) {
    int letters = 0;
    for (const Glyph& g : glyphs_) letters += g.c != U' ' && g.c != U'\n';
    notes_->labels.push_back({e.object, notes_->glyphs.size(), 0, letters, 0, dim});
    note = &notes_->labels.back();
  }

  const int align = static_cast<int>(text.alignment);
  const int vertical = align / 3, horizontal = align % 3;
  int top = cells.row0;
  if (vertical == 1) top = cells.row0 + (height - lines) / 2;
  if (vertical == 2) top = cells.row1 - lines;
  if (lines > height && vertical != 0) top = vertical == 1 ? cells.row0 - (lines - height) / 2 : cells.row1 - lines;
  const int minCol = std::max(clip.col0, wrap ? cells.col0 : 0);
  const int maxCol = std::min(clip.col1, wrap ? cells.col1 : grid.Cols());
  for (int line = 0; line < lines; ++line) {
    const int row = top + line;
    const int a = lineStarts_[2 * line], b = lineStarts_[2 * line + 1];
    const int len = b - a;
    int col = cells.col0;
    if (horizontal == 1) col = cells.col0 + (width - len) / 2;
    if (horizontal == 2) col = cells.col1 - len;
    // Letters beyond the text's own cells are cut or spill over (those only outside a mask are
    // scrolled away).
    if (note) {
      const bool rowFits = row >= cells.row0 && row < cells.row1;
      for (int k = a, c = col; k < b; ++k, ++c)
        if (glyphs_[k].c != U' ' && (!rowFits || c < cells.col0 || c >= cells.col1))
          ++note->dropped;
    }
    if (row < std::max(clip.row0, cells.row0) || row >= std::min(clip.row1, cells.row1)) continue;
    for (int k = a; k < b; ++k, ++col)
      if (col >= minCol && col < maxCol) {
        grid.Put(col, row, glyphs_[k].c, styles_[glyphs_[k].style]);
        if (note && glyphs_[k].c != U' ') notes_->glyphs.push_back({col, row, glyphs_[k].c}), ++note->count;
      }
  }
}

void UiPainter::CollectTargets(Engine& engine, const CellMapping& map) {
  candidates_.clear();
  targets_.clear();
  const auto& canvases = engine.Ui().Canvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas& canvas = *canvases[i];
    if (!canvas.IsActiveAndEnabled()) continue;
    const size_t first = candidates_.size();
    for (const UiElement& e : canvas.Elements()) {
      // Buttons, toggles and anything else that takes clicks (tabs), while they can be used.
      if (!e.interactable || !HasLiveHandler<PointerClickHandler>(*e.object)) continue;
      if (e.selectable && &e.selectable->Owner() == e.object && !e.selectable->IsInteractable()) continue;
      // What cannot be seen is no button to press (a see-through layer over the battle).
      const Text* label = e.object->GetComponentInChildren<Text>();
      if (!label && (!e.graphic || e.graphic->GetColor().a * e.alpha <= 0.02f)) continue;
      Rect r = e.worldRect;
      if (e.clipped) {
        const float x0 = std::max(r.x, e.clip.x), y0 = std::max(r.y, e.clip.y);
        const float x1 = std::min(r.x + r.width, e.clip.x + e.clip.width);
        const float y1 = std::min(r.y + r.height, e.clip.y + e.clip.height);
        if (x1 <= x0 || y1 <= y0) continue;
        r = Rect::MinMaxRect(x0, y0, x1, y1);
      }
      const Rect screen = canvas.CanvasToScreen(r);
      const Vector2 centre{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
      if (!Reachable(engine, *e.object, centre)) continue;
      const CellRect cells = map.CellsOf(screen);
      ShortcutTarget t;
      t.object = e.object;
      t.screen = centre;
      t.col = cells.col0;
      t.row = cells.row0;
      // The number goes on the label's row (the middle one of a label over several).
      if (label)
        for (const UiElement& l : canvas.Elements())
          if (l.object == &label->Owner()) {
            const CellRect at = map.CellsOf(canvas.CanvasToScreen(l.worldRect));
            if (!at.Empty()) t.row = std::clamp(at.row0 + (at.row1 - at.row0 - 1) / 2, cells.row0, std::max(cells.row0, cells.row1 - 1));
            break;
          }
      t.order = static_cast<int>(candidates_.size());
      t.label = label;
      candidates_.push_back(t);
    }
    // Reading order within a canvas: rows, then columns.
    std::sort(candidates_.begin() + static_cast<std::ptrdiff_t>(first), candidates_.end(),
              [](const ShortcutTarget& a, const ShortcutTarget& b) {
                if (a.row != b.row) return a.row < b.row;
                return a.col != b.col ? a.col < b.col : a.order < b.order;
              });
  }
}

// The frontmost canvas hit at this point decides alone; those behind it are not asked. Where no
// canvas is hit, nothing covers the point.
bool UiPainter::Covered(Engine& engine, Vector2 screen) const {
  const auto& canvases = engine.Ui().Canvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    RaycastResult hit;
    if (!canvases[i]->IsActiveAndEnabled() || !canvases[i]->Raycast(screen, hit)) continue;
    // A layer that takes drags passes strokes on (the battle layer); anything else stops them.
    return !GetEventHandler<DragHandler>(hit.gameObject.Get());
  }
  return false;
}

bool UiPainter::Reachable(Engine& engine, SceneObject& target, Vector2 screen) {
  const auto& canvases = engine.Ui().Canvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (!canvases[i]->IsActiveAndEnabled()) continue;
    RaycastResult hit;
    if (!canvases[i]->Raycast(screen, hit)) continue;
    SceneObject* object = hit.gameObject.Get();
    // A hit on something inside the target counts too, such as the label drawn on a button. Any
    // other object in front means the target cannot be reached, even if it lies right behind.
    return object && (object == &target || object->IsChildOf(target));
  }
  return false;
}

}  // namespace yg::terminal
