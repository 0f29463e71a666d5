#pragma once
// Direction: the side of an attack, a block or a shield facing.

#include <span>
#include <string_view>

#include "platform/reactive/signal.h"
#include "platform/reflect/enum_names.h"

namespace yg {

enum class Direction { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

inline constexpr EnumValue kDirectionNames[] = {{"None", 0}, {"Up", 1}, {"Down", 2}, {"Right", 3}, {"Left", 4}};
// Content writes directions by value name (exact case) or number.
inline std::span<const EnumValue> EnumNames(Direction) { return kDirectionNames; }

// Reads a direction written as its value name with exact case ("Up") or as a decimal integer
// ("3", "-1"; any value fits). False, leaving `out` alone, when the text is neither.
bool TryParseDirection(std::string_view text, Direction& out);
// The value name, or an empty view for a value outside the named ones.
std::string_view DirectionName(Direction direction);
// Up and Down swap, Right and Left swap; None and any other value give None.
Direction InverseDirection(Direction direction);

using DirectionSignal = Signal<Direction>;

}  // namespace yg
