#pragma once
// AudioMixerLinker: sets one exposed parameter of a mixer (wired from a volume slider).

#include <string>
#include <string_view>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class AudioMixerLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "AudioMixerLinker";
  static void Describe(KindBuilder<AudioMixerLinker>& k);

  Ref<AudioMixer> audioMixer;
  // The exposed parameter.
  std::string name;

  // Sets the parameter to `value`, unchanged; a warning when the mixer does not expose it.
  void SetParameter(float value);
};

}  // namespace yg
