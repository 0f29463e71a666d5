#pragma once
// UiPainter: draws every live canvas of the interface toolkit into the cell grid, in the
// toolkit's order (canvases by sort order, elements parent before child): images as filled
// cells in their colour (fills as partial blocks, radial fills cell by cell), small pictures
// with a word standing for them, turned thin images as lines, text labels laid out in their
// rectangles with rich-text bold and colour, and selectables by their state. It also finds the
// buttons a shortcut key can press: the interactable buttons and toggles a tap at their centre
// reaches, topmost canvas first, in reading order. Esc and E have buttons of their own (pause,
// resume, back or close; the skill); the others are numbered for the number keys.

#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/cell_grid.h"
#include "app/terminal/cell_mapping.h"
#include "platform/math.h"
#include "platform/object/object.h"

namespace yg {
class Engine;
class SceneObject;
struct UiElement;
class Canvas;
class Text;
}  // namespace yg

namespace yg::terminal {

// A button a number key presses.
struct ShortcutTarget {
  Ref<SceneObject> object;
  Vector2 screen;  // centre, screen pixels
  int col = 0, row = 0;
  int order = 0;  // drawing order within its canvas
  const Text* label = nullptr;  // the first text on or under the button, valid until the next step
};

// What a Paint laid out, for checking a screen (UiPainter::SetNotes): every element it drew
// with its cells, in drawing order, and every text with the glyphs it wrote and the letters
// its rectangle could not hold.
struct PaintNotes {
  struct Element {
    const SceneObject* object = nullptr;
    CellRect cells;
  };
  struct Glyph {
    int col = 0, row = 0;
    char32_t c = U' ';
  };
  struct Label {
    const SceneObject* object = nullptr;
    size_t first = 0, count = 0;  // its glyphs in `glyphs`
    int letters = 0;              // letters other than spaces in the text
    int dropped = 0;              // of them, those its cells could not hold
    bool dim = false;
  };
  std::vector<Element> elements;
  std::vector<Glyph> glyphs;
  std::vector<Label> labels;
  void Clear() {
    elements.clear();
    glyphs.clear();
    labels.clear();
  }
};

class UiPainter {
 public:
  static constexpr int kMaxNumbered = 10;  // keys 1..9, then 0

  UiPainter();
  // Draws the interface over what the grid holds; `colour` false draws glyphs only.
  void Paint(Engine& engine, const CellMapping& map, CellGrid& grid, bool colour);

  // The numbered buttons found by the last Paint, in number order: ten of them, from the
  // page of ten the player turned to.
  const std::vector<ShortcutTarget>& Targets() const { return targets_; }
  // Whether there are more buttons than numbers, and turning to the next ten (after the last
  // ten, the first again).
  bool MoreThanNumbered() const { return numberable_ > kMaxNumbered; }
  void NextPage() { ++page_; }
  // The first reachable interactable button whose object name contains `word` (any case).
  const ShortcutTarget* Named(std::string_view word) const;
  // The button Esc presses (the first named pause, resume, back or close) and the one E
  // presses (the skill's), or nullptr; neither is numbered.
  const ShortcutTarget* EscapeTarget() const { return escape_; }
  const ShortcutTarget* SkillTarget() const { return skill_; }
  // The word that found EscapeTarget() ("pause", "resume", "back" or "close").
  std::string_view EscapeWord() const { return escapeWord_; }
  // Whether a tap at `screen` would land on the interface rather than the scene below it.
  bool Covered(Engine& engine, Vector2 screen) const;
  // Paints from now on also write what they lay out into `notes` (nullptr: no more).
  void SetNotes(PaintNotes* notes) { notes_ = notes; }
  // True when the last Paint drew any element.
  bool DrewInterface() const { return drewAny_; }

 private:
  struct Glyph {
    char32_t c;
    uint16_t style;  // index into styles_
  };
  void PaintElement(Canvas& canvas, const UiElement& e, const CellMapping& map, CellGrid& grid, bool colour);
  void PaintImage(const UiElement& e, const CellRect& cells, const CellRect& clip, const CellMapping& map,
                  CellGrid& grid, bool colour);
  static bool NamedByItsPicture(const UiElement& e);
  void PaintText(const UiElement& e, const CellRect& cells, const CellRect& clip, CellGrid& grid);
  void PaintLine(Canvas& canvas, const UiElement& e, float radians, const CellRect& clip, const CellMapping& map,
                 CellGrid& grid);
  void PaintLabel(const UiElement& e, const CellRect& cells, const CellRect& clip, CellGrid& grid);
  void CollectTargets(Engine& engine, const CellMapping& map);
  bool Reachable(Engine& engine, SceneObject& target, Vector2 screen);

  std::vector<ShortcutTarget> targets_;
  std::vector<ShortcutTarget> candidates_;  // reachable buttons of all canvases, every name
  std::vector<Glyph> glyphs_;
  std::vector<CellStyle> styles_;
  std::vector<int> lineStarts_;
  const ShortcutTarget* escape_ = nullptr;
  const ShortcutTarget* skill_ = nullptr;
  std::string_view escapeWord_;
  bool drewAny_ = false;
  PaintNotes* notes_ = nullptr;
  int page_ = 0;         // pages of ten numbered buttons turned
  int numberable_ = 0;   // buttons the number keys could press, all pages
  Ref<SceneObject> firstButton_;  // the first numbered button: another one is another screen, at its first ten
};

// 0xRRGGBB of a colour blended over `under` by `alpha`.
Rgb Blend(Rgb under, float r, float g, float b, float alpha);
// A shade glyph standing for a fill of this colour without colours.
char32_t ShadeOf(Rgb colour);

}  // namespace yg::terminal
