#pragma once
// Rich text: a label's text with inline style tags, split into runs of one style.
//
//   <b>bold</b>  <i>italic</i>  <color=#ff8800>hex RGB or RGBA</color>  <color=red>named</color>
//   <size=24>absolute</size>  <size=150%>relative</size>
// Tags nest; a closing tag ends the innermost open tag of its name. Anything else between angle
// brackets (an unknown tag, a malformed value, a lone '<') is kept as text.
// Named colours: black, white, red, green, blue, yellow, cyan, magenta, orange, grey/gray.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace yg {

struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  // Set by a colour tag; otherwise the run takes its label's colour.
  bool hasColor = false;
  Color color;
  float size = 0;
};

// Splits `text` into runs starting from the base style. Reuses `out`'s storage.
void ParseRichText(std::string_view text, const TextRun& base, std::vector<TextRun>& out);
// The text with the recognised tags removed.
std::string StripRichText(std::string_view text);

}  // namespace yg
