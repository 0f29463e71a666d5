#pragma once
// Attractable: an object that attracters pull toward themselves with a critically damped motion.

#include <string_view>

#include "foundation/observable.h"
#include "platform/engine/scene_object.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class Attractable : public Observable {
 public:
  static constexpr std::string_view kKindName = "Attractable";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Attractable>& k);

  // Approximate seconds to reach the target.
  float smoothTime = 0.1f;
  // Speed limit of the pull.
  float maxSpeed = 5;
  // Moves with unscaled frame time instead of scaled.
  bool unscaledDeltaTime = false;
  // Raised on every start and stop of attraction.
  Signal<> onAttract;
  // The smoothing state, kept between frames.
  Vector3 velocity = Vector3::zero;

  // The transform pulled toward, or nullptr (also once its object is gone).
  Transform* Target() const;
  // Whether the last AttractTo gave a transform.
  bool Attracted() const { return attracted_; }
  // The unscaled or scaled frame time, as unscaledDeltaTime chooses.
  float DeltaTime() const;

  // Starts pulling toward `target`, or stops with nullptr; raises onAttract either way.
  void AttractTo(Transform* target);

  // While observable and attracted, moves the object toward the target.
  void OnFrame() override;

 private:
  Ref<SceneObject> target_;
  bool attracted_ = false;
};

}  // namespace yg
