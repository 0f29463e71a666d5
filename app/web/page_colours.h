#pragma once
// PageColours: the colours the page paints the items of a frame in (page/draw.js), for checking
// what a screen looks like on the page: a tinted box in its tint, a white one in its sprite's
// colour (a palette, else a muted colour of the sprite's name) or, without a sprite, as a panel
// or a button's face; a text in its own colour; all over the page's background. draw.js and this
// file change together.

#include "app/web/message_codec.h"
#include "platform/math.h"

namespace yg::web {

// The page's background under everything.
inline constexpr uint32_t kPageBackground = 0x101418;

// The colour a box item is painted in (alpha included: a disabled control is faded).
Color PageBoxColour(const DrawItem& item);
// The colour a text item is written in.
Color PageTextColour(const DrawItem& item);

}  // namespace yg::web
