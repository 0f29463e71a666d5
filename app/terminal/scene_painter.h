#pragma once
// ScenePainter: draws the live scenes' objects into the cell grid as seen from the level's
// camera (the screen's main camera), one glyph and colour per kind of object, chosen by what
// the object carries (GlyphRules). Enemies get their health and energy bars beside them and
// their shields on the sides they guard, the hero its health bar. An enemy winding up shows its
// strike cue: the cue's glyph, an arrow pointing out to the side the blow comes from (the way
// to flick) and the wind-up's countdown, in reverse video, beyond its shield on that side. Without a camera it looks down on the ground plane
// around the hero, forward up. A mark with a MarkMotion is drawn where its motion puts it (its
// bars, shields and cue with it), in reverse video while it flashes; the
// scenes' roots add the screen's shake, death bursts (a ring of stars) and coins flying to the
// gold counter (under the interface, so they sink into its box); a BackdropLook colours the ground
// under it all; while a HitStop holds, the front end keeps its last picture.

#include <vector>

#include "app/terminal/cell_grid.h"
#include "app/terminal/cell_mapping.h"
#include "app/terminal/glyph_rules.h"
#include "combat/direction.h"
#include "platform/math.h"
#include "platform/object/object.h"

namespace yg {
class BackdropLook;
class Engine;
class SceneObject;
}  // namespace yg

namespace yg::terminal {

// Something drawn in the scene, with where it stands on the screen.
struct SceneMark {
  Ref<SceneObject> object;
  const GlyphRule* rule = nullptr;
  char32_t glyph = U'?';
  Rgb colour = 0xc0c0c0;  // the rule's, or the object's own look
  Vector3 world;
  Vector3 offset;    // where its motion draws it, from where it stands (world units)
  bool flash = false;
  Vector2 screen;    // screen pixels, valid when `visible`
  Vector2 drawn;     // the same, moved by its motion
  bool visible = false;
  float health = -1;  // 0..1, or -1 without a bar
  float energy = -1;
  uint8_t shields = 0;  // bits: 1 up, 2 down, 4 right, 8 left
  // An enemy's coming blow (its strike cue): the side it comes from, the countdown of its
  // wind-up (0 once the blow comes), the cue's glyph and colour. No side: no blow coming.
  Direction cueSide = Direction::None;
  int cueCount = 0;
  char32_t cueGlyph = U'!';
  Rgb cueColour = 0xff8c1a;
  int order = 0;        // hierarchy order among the marks
};

class ScenePainter {
 public:
  ScenePainter();
  void Paint(Engine& engine, const CellMapping& map, CellGrid& grid);
  // A big hit holds the picture now (a scene root's HitStop).
  static bool Holding(Engine& engine);

  // What the last Paint found, in drawing order.
  const std::vector<SceneMark>& Marks() const { return marks_; }
  // The hero's mark, or nullptr.
  const SceneMark* Hero() const;
  // The last Paint saw the hero take a big hit (its HitFeedback's hits are taken then).
  bool HeavyHitTaken() const { return heavyHit_; }
  // The visible enemy nearest the hero on the screen (or the screen's centre), or nullptr.
  const SceneMark* NearestEnemy(Vector2 from) const;

 private:
  void Collect(SceneObject& object, bool underHero);
  static void PaintGround(const BackdropLook& look, CellGrid& grid);
  void PaintBursts(Engine& engine, const CellMapping& map, CellGrid& grid) const;
  void PaintCoins(Engine& engine, const CellMapping& map, CellGrid& grid) const;
  static void PaintCue(const SceneMark& m, int col, int row, CellGrid& grid);
  bool Project(Engine& engine, const CellMapping& map, const Vector3& world, Vector2& screen) const;

  std::vector<SceneMark> marks_;
  Vector3 heroPosition_;
  bool haveHero_ = false;
  bool heavyHit_ = false;
  Vector2 shake_;  // screen pixels the scene moves by this paint
  const BackdropLook* backdrop_ = nullptr;  // the land's ground, found by this paint
};

}  // namespace yg::terminal
