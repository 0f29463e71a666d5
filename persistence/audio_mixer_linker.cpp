/*
 * Forwards a value to one named parameter of an audio mixer.
 */
#include "persistence/audio_mixer_linker.h"

#include "platform/reflect.h"

namespace yg {

void AudioMixerLinker::SetParameter(float value) {
  AudioMixer* mixer = audioMixer.Get();
  if (!mixer) return;
  // SetFloat's result tells whether the name was accepted; a mistyped name therefore shows up in
  // the log.
  if (!mixer->SetFloat(name, value)) LogWarning("Audio mixer " + mixer->Name() + " exposes no parameter " + name);
}

void AudioMixerLinker::Describe(KindBuilder<AudioMixerLinker>& k) {
  k.Field("audioMixer", &AudioMixerLinker::audioMixer);
  k.Field("name", &AudioMixerLinker::name);
  k.Op("SetParameter", &AudioMixerLinker::SetParameter);
}

}  // namespace yg
