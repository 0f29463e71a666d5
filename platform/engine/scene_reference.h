#pragma once
// An authored reference to a scene of the build list.

#include <string>

namespace yg {

struct SceneReference {
  std::string name;     // scene name, as in the build list
  std::string path;     // authored path of the scene file, informative
  int buildIndex = -1;  // build index, -1 when unknown
  bool operator==(const SceneReference&) const = default;
};

}  // namespace yg
