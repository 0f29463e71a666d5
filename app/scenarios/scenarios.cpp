/*
 * Creates `count` objects before giving any of them a Spinner; speeds repeat every seven objects,
 * running from 10 to 16.
 */
#include "app/scenarios/scenarios.h"

#include <string>
#include <vector>

namespace yg::scenarios {

void BuildSpinnerScene(Engine& engine, int count) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < count; ++i) objects.push_back(&engine.CreateObject("spinner" + std::to_string(i)));
  for (int i = 0; i < count; ++i) objects[i]->AddComponent<Spinner>().speed = 10.0f + static_cast<float>(i % 7);
}

}  // namespace yg::scenarios
