#pragma once
// PopupMotion: the life of a popup template: it rises `rise` units over `lifetime` seconds from
// where it was placed, then deactivates its object, or with `deactivateWhenDone` unset only
// hides its labels (cheaper to show again), so that its spawner can reuse it. With
// `destroyWhenDone` it goes instead: a popup nothing reuses (a notice spawned per event) would
// otherwise stay behind, one more for every event of the run.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

template <typename T>
class KindBuilder;

class PopupMotion : public Component {
 public:
  static constexpr std::string_view kKindName = "PopupMotion";
  static void Describe(KindBuilder<PopupMotion>& k);

  float lifetime = 1;
  float rise = 1;
  bool deactivateWhenDone = true;
  bool destroyWhenDone = false;

  // Done and waiting for reuse.
  bool Finished() const { return finished_; }
  // Starts again from age 0, labels shown.
  void Restart();

  void OnEnabled() override { Restart(); }
  void OnFrame() override;

 private:
  void ShowLabels(bool shown);
  float age_ = 0;
  bool finished_ = false;
  bool hidden_ = false;
};

}  // namespace yg
