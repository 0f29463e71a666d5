/*
 * Resolves states of a controller to indexes with linear scans from the front, so the first of
 * repeated names or hashes wins.
 */
#include "platform/animation/animator_controller.h"

#include "platform/animation/animator_hash.h"

namespace yg {

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (StringToHash(states[i].name) == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  const int found = FindState(defaultState);
  // A default name that matches no state falls back to index 0.
  return found < 0 ? 0 : found;
}

}  // namespace yg
