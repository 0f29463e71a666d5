#pragma once
// The path of a scene object from its root ("Level/Room/Route/N2"), as run lines show it.

#include <string>

#include "platform/engine/scene_object.h"

namespace yg::scenarios {

inline std::string ObjectPath(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

}  // namespace yg::scenarios
