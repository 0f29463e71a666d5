#pragma once
// ParticleSystem: the data of an object's particle effect that gameplay code adjusts.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

// Headless, a particle system is its settings; front ends draw from them.
class ParticleSystem : public Component {
 public:
  static constexpr std::string_view kKindName = "ParticleSystem";
  // Playback speed of the simulation (1: authored speed).
  float simulationSpeed = 1.0f;
  // Seconds one cycle of the effect lasts at speed 1.
  float duration = 1.0f;

  template <typename K>
  static void Describe(K& k) {
    k.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    k.Field("duration", &ParticleSystem::duration);
  }
};

}  // namespace yg
