#pragma once
// Text made safe inside HTML and SVG, in elements and quoted attributes: the five characters
// with a meaning there (& < > " ') written as entities.

#include <string>
#include <string_view>

namespace yg::scenarios {

std::string EscapeHtml(std::string_view text);

}  // namespace yg::scenarios
