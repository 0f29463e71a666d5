#pragma once
// Large generated content, for the loader's size benchmark and the test that it loads clean:
// many objects referring to each other by path, trees as deep as the loader allows and long
// template chains, all in the shapes designers write.

#include <string>
#include <utility>
#include <vector>

namespace yg::scenarios {

// Content files of about `objects` objects (at least a few hundred): a scene of root objects
// whose timers call the next object's action by path, a scene of trees nested to the loader's
// depth limit, and a chain of templates each a renamed copy of the one before. Loads without
// errors with the game's kinds.
std::vector<std::pair<std::string, std::string>> LargeContent(int objects);

}  // namespace yg::scenarios
