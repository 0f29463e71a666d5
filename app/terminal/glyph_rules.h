#pragma once
// GlyphRules: how the terminal shows a scene object: the first rule whose test the object
// passes gives its glyph, colour, drawing priority and role. A test reads what the object
// carries: a component of a kind, a tag, or a name (a template's instances keep its name).

#include <span>
#include <string_view>

#include "app/terminal/cell_grid.h"
#include "platform/math/color.h"

namespace yg {
class SceneObject;
}

namespace yg::terminal {

enum class MarkRole { Plain, Hero, Enemy, Projectile, Door };

struct GlyphRule {
  enum class Test { Kind, Tag, NamePrefix };
  Test test = Test::Kind;
  std::string_view value;
  // Also needs a component of this kind (empty: nothing more).
  std::string_view alsoKind;
  char32_t glyph = U'?';  // U'\0': the object name's first letter, upper case
  Rgb colour = 0xc0c0c0;
  int priority = 0;       // higher draws over lower
  MarkRole role = MarkRole::Plain;
  // The page's drawing of a thing of this kind without a look of its own (empty: its glyph).
  std::string_view art;
};

// The rules, most specific first.
std::span<const GlyphRule> DefaultGlyphRules();
// The first rule `object` passes, or nullptr.
const GlyphRule* MatchGlyphRule(const SceneObject& object);
bool HasComponentKind(const SceneObject& object, std::string_view kind);
// Whether a canvas kept over world objects (its owner's WorldAnchoredUI) shows what the terminal
// draws with the objects' marks: a bar over something with health. A door's sign is not.
bool ShowsMarkBars(const SceneObject& canvasOwner);
// An authored colour as the terminal's 24-bit colour.
Rgb LookColour(const Color& c);

}  // namespace yg::terminal
