#pragma once
// The live interface as text: every canvas, and under it each drawn element with its kinds,
// world rectangle (canvas pixels), sprite, text, fill, opacity and interactable state, indented
// by nesting. A fully transparent element is written once, as hidden, without its children.
// This is what `yggrun screens` prints and what the stored screen dumps hold.

#include <string>

namespace yg {
class Engine;
}

namespace yg::scenarios {

std::string DumpScreens(Engine& engine);

}  // namespace yg::scenarios
