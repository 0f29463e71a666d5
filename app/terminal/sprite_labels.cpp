#include "app/terminal/sprite_labels.h"

namespace yg::terminal {

namespace {
struct Named {
  std::string_view sprite;
  std::string_view label;
};
// Sprites with a picture that means something on its own.
constexpr Named kLabels[] = {
    {"coin", "$"},          {"pause_button", "II"}, {"check", "✓"}, {"player_marker", "@"}, {"axe", "Axe"},
    {"shuriken", "*"},      {"skill_cooldown", ""},
    {"shuriken_icon", "*"},
};
// Families of sprites named by what follows their prefix.
constexpr std::string_view kPrefixes[] = {"MapIcon", "skill_"};
}  // namespace

std::string_view SpriteLabel(std::string_view sprite) {
  for (const Named& n : kLabels)
    if (n.sprite == sprite) return n.label;
  for (std::string_view prefix : kPrefixes)
    if (sprite.size() > prefix.size() && sprite.starts_with(prefix)) return sprite.substr(prefix.size());
  constexpr std::string_view kIcon = "_icon";
  if (sprite.size() > kIcon.size() && sprite.ends_with(kIcon)) return sprite.substr(0, sprite.size() - kIcon.size());
  return {};
}

}  // namespace yg::terminal
