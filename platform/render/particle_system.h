#pragma once
// ParticleSystem: an emitter as data: whether it emits, how fast it simulates, its rate and
// colour. A front end shows it; Play, Stop and Clear record what the game asked.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

class ParticleSystem : public Component {
 public:
  static constexpr std::string_view kKindName = "ParticleSystem";

  bool emissionEnabled = true;
  float simulationSpeed = 1;
  // Seconds one cycle of the effect lasts at speed 1.
  float duration = 1;
  float rateOverTime = 10;
  Color startColor = Color(1, 1, 1, 1);
  bool playOnAwake = true;

  void OnEnabled() override { playing_ = playOnAwake || playing_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  void Clear() { ++clears_; }
  bool IsPlaying() const { return playing_; }
  int ClearCount() const { return clears_; }
  void SetEmission(bool enabled) { emissionEnabled = enabled; }
  void SetSimulationSpeed(float speed) { simulationSpeed = speed; }

  template <typename K>
  static void Describe(K& k) {
    k.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    k.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    k.Field("duration", &ParticleSystem::duration);
    k.Field("rateOverTime", &ParticleSystem::rateOverTime);
    k.Field("startColor", &ParticleSystem::startColor);
    k.Field("playOnAwake", &ParticleSystem::playOnAwake);
    k.Op("Play", &ParticleSystem::Play);
    k.Op("Stop", &ParticleSystem::Stop);
    k.Op("Clear", &ParticleSystem::Clear);
    k.Op("SetEmission", &ParticleSystem::SetEmission);
    k.Op("SetSimulationSpeed", &ParticleSystem::SetSimulationSpeed);
  }

 private:
  bool playing_ = false;
  int clears_ = 0;
};

}  // namespace yg
