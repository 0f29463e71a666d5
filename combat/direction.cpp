/*
 * Converts between directions and text through the single table kDirectionNames, so parsing and
 * naming agree on the spelling.
 */
#include "combat/direction.h"

#include <charconv>

namespace yg {

bool TryParseDirection(std::string_view text, Direction& out) {
  for (const EnumValue& v : kDirectionNames)
    if (v.name == text) {
      out = static_cast<Direction>(v.value);
      return true;
    }
  int number = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use: "3x" reads 3 but leaves ptr short of
  // end, which the next line rejects, as it does an overflowing number.
  const auto result = std::from_chars(text.data(), end, number);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return false;
  // No range check: "7" succeeds and gives a value for which DirectionName returns an empty view
  // and InverseDirection returns None.
  out = static_cast<Direction>(number);
  return true;
}

std::string_view DirectionName(Direction direction) {
  for (const EnumValue& v : kDirectionNames)
    if (v.value == static_cast<int>(direction)) return v.name;
  return {};
}

Direction InverseDirection(Direction direction) {
  switch (direction) {
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::Right: return Direction::Left;
    case Direction::Left: return Direction::Right;
    default: return Direction::None;
  }
}

}  // namespace yg
