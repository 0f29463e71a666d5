#pragma once
// A terminal cannot show a sprite's picture, so small pictures get a word or a glyph standing
// for them, drawn over the picture's colour: the map's node kinds, the HUD's coin and pause
// button, skills (the name after "skill_" or before "_icon").

#include <string_view>

namespace yg::terminal {

// The word standing for a sprite, or empty for sprites that are only a colour (panels, buttons,
// bars).
std::string_view SpriteLabel(std::string_view sprite);

}  // namespace yg::terminal
