/*
 * Picks a scene object's terminal look by scanning a fixed table from the top and returning the
 * first row whose test and extra component condition both hold. The other functions answer side
 * questions about component kinds, colours and canvases.
 */
#include "app/terminal/glyph_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "presentation/world_anchored_ui.h"

namespace yg::terminal {

namespace {
using T = GlyphRule::Test;
// Row order settles which rule wins; the priority number plays no part in the match. A "Door"
// object carrying a PathNode fits the last two rows, so the door row must stay above the plain
// PathNode one.
constexpr GlyphRule kRules[] = {
    {T::Kind, "PathMovement", "", U'@', 0xffd75f, 90, MarkRole::Hero, ""},
    {T::Tag, "Player", "", U'@', 0xffd75f, 90, MarkRole::Hero, ""},
    {T::Kind, "BattleMover", "", U'\0', 0xff5f5f, 80, MarkRole::Enemy, ""},
    {T::Tag, "Enemy", "", U'\0', 0xff5f5f, 80, MarkRole::Enemy, ""},
    {T::Kind, "Rigidbody", "Damager", U'*', 0xff87ff, 70, MarkRole::Projectile, "shuriken"},
    {T::Tag, "Projectile", "", U'*', 0xff87ff, 70, MarkRole::Projectile, "shuriken"},
    {T::Kind, "JarArea", "", U'u', 0xd7875f, 60, MarkRole::Plain, "jar"},
    {T::NamePrefix, "Door", "PathNode", U'Π', 0x5fd7ff, 50, MarkRole::Door, "door"},
    {T::Kind, "PathNode", "", U'·', 0x808080, 10, MarkRole::Plain, ""},
};
}  // namespace

std::span<const GlyphRule> DefaultGlyphRules() { return kRules; }

Rgb LookColour(const Color& c) {
  // Clamping first keeps a channel within its eight bits, so it cannot spill into its neighbour.
  // For example, 0.5 becomes 127.5, rounded to 128.
  auto channel = [](float v) { return static_cast<Rgb>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

bool HasComponentKind(const SceneObject& object, std::string_view kind) {
  for (const auto& c : object.Components())
    if (c && c->KindName() == kind) return true;
  return false;
}

bool ShowsMarkBars(const SceneObject& canvasOwner) {
  for (const auto& c : canvasOwner.Components()) {
    const auto* anchor = dynamic_cast<const WorldAnchoredUI*>(c.get());
    if (!anchor) continue;
    const SceneObject* target = anchor->target.Get();
    // An anchor with no target counts as showing bars; only one whose target lacks Health is
    // passed over.
    if (!target || HasComponentKind(*target, "Health")) return true;
  }
  return false;
}

const GlyphRule* MatchGlyphRule(const SceneObject& object) {
  for (const GlyphRule& rule : kRules) {
    bool pass = false;
    switch (rule.test) {
      case T::Kind: pass = HasComponentKind(object, rule.value); break;
      case T::Tag: pass = object.HasTag(rule.value); break;
      case T::NamePrefix: pass = std::string_view(object.Name()).starts_with(rule.value); break;
    }
    if (pass && (rule.alsoKind.empty() || HasComponentKind(object, rule.alsoKind))) return &rule;
  }
  return nullptr;
}

}  // namespace yg::terminal
