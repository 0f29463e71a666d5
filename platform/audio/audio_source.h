#pragma once
// AudioSource: plays a clip through a mixer's group (the mixer parameter that sets its volume,
// "EffectsVolume" or "MusicVolume"). A clip is a name a front end knows how to sound; playing
// queues it on the mixer (AudioMixer::Queue), where a front end takes it.

#include <string>
#include <string_view>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class AudioSource : public Component {
 public:
  static constexpr std::string_view kKindName = "AudioSource";
  static void Describe(KindBuilder<AudioSource>& k);

  std::string clip;
  float volume = 1;
  Ref<AudioMixer> output;
  std::string group = "EffectsVolume";
  bool loop = false;
  bool playOnEnable = false;

  // Plays the source's clip, or `name` (the source's clip stays as authored).
  void Play();
  void PlayClip(const std::string& name);
  // Stops the source's clip (a loop).
  void Stop();
  bool IsPlaying() const { return playing_; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool playing_ = false;
};

}  // namespace yg
