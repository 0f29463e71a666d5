/*
 * Turns play and stop requests into entries on the output mixer's queue; without a mixer nothing
 * is queued. Only a looping play is remembered as playing, since nothing reports back when a
 * one-shot ends.
 */
#include "platform/audio/audio_source.h"

#include "platform/reflect.h"

namespace yg {

void AudioSource::Play() { PlayClip(clip); }

void AudioSource::PlayClip(const std::string& name) {
  AudioMixer* mixer = output.Get();
  if (!mixer || name.empty()) return;
  mixer->Queue(name, group, volume, loop, false);
  playing_ = loop;
}

void AudioSource::Stop() {
  // A one-shot leaves `playing_` false, so stopping it queues nothing.
  if (AudioMixer* mixer = output.Get(); mixer && playing_) mixer->Queue(clip, group, volume, loop, true);
  playing_ = false;
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
  if (loop) Stop();
}

void AudioSource::Describe(KindBuilder<AudioSource>& k) {
  k.Field("clip", &AudioSource::clip);
  k.Field("volume", &AudioSource::volume);
  k.Field("output", &AudioSource::output);
  k.Field("group", &AudioSource::group);
  k.Field("loop", &AudioSource::loop);
  k.Field("playOnEnable", &AudioSource::playOnEnable);
  k.Op("Play", &AudioSource::Play);
  k.Op("PlayClip", &AudioSource::PlayClip);
  k.Op("Stop", &AudioSource::Stop);
}

}  // namespace yg
