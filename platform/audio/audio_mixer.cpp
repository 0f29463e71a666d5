/*
 * Keeps exposed parameters as plain values next to a list of running blends, and works out a
 * blended value at the moment it is read, so nothing needs an update per frame. A transition
 * writes its targets into the parameters at once; until its time is up, reads take the blend
 * instead. Sounds wait in a fixed array of which only the first `playCount_` entries count.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void AudioMixerParameter::Describe(KindBuilder<AudioMixerParameter>& k) {
  k.Field("name", &AudioMixerParameter::name);
  k.Field("value", &AudioMixerParameter::value);
}

void AudioMixerSnapshot::Describe(KindBuilder<AudioMixerSnapshot>& k) {
  k.Field("mixer", &AudioMixerSnapshot::mixer);
  k.Field("values", &AudioMixerSnapshot::values);
}

void AudioMixer::Describe(KindBuilder<AudioMixer>& k) { k.Field("parameters", &AudioMixer::parameters); }

void AudioMixer::OnEnabled() {
  blends_.clear();
  active_ = nullptr;
  playCount_ = 0;
}

void AudioMixer::Queue(std::string_view clip, std::string_view group, float volume, bool loop, bool stop) {
  if (playCount_ == kMaxPlays) {
    // When full, the 23 newer plays move down one place, which keeps their order and frees the
    // last slot.
    std::move(plays_.begin() + 1, plays_.end(), plays_.begin());
    --playCount_;
  }
  SoundPlay& p = plays_[playCount_++];
  p.clipLength = static_cast<uint8_t>(std::min(clip.size(), SoundPlay::kMaxName));
  std::copy_n(clip.data(), p.clipLength, p.clip.data());
  p.groupLength = static_cast<uint8_t>(std::min(group.size(), SoundPlay::kMaxName));
  std::copy_n(group.data(), p.groupLength, p.group.data());
  p.volume = std::clamp(volume, 0.0f, 1.0f);
  p.loop = loop;
  p.stop = stop;
}

double AudioMixer::Now() const { return GetEngine() ? GetEngine()->GetTime().unscaledTime : 0.0; }

float AudioMixer::BlendProgress() const {
  // A transition over 0 seconds counts as reached, and the division below never sees a zero.
  if (duration_ <= 0) return 1;
  return static_cast<float>(std::clamp((Now() - start_) / duration_, 0.0, 1.0));
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  for (AudioMixerParameter& p : parameters)
    if (p.name == name) {
      // A blend left in the list would override the new value in GetFloat.
      std::erase_if(blends_, [&](const Blend& b) { return b.name == name; });
      p.value = value;
      return true;
    }
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  for (const AudioMixerParameter& p : parameters)
    if (p.name == name) {
      value = p.value;
      const float t = BlendProgress();
      // From -80 to 0 over 2 seconds, a read after 0.5 seconds has t = 0.25 and gives -60.
      for (const Blend& b : blends_)
        if (b.name == name) value = b.from + (b.to - b.from) * t;
      return true;
    }
  return false;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
  // Parameters start from where the running blend has them.
  std::vector<Blend> next;
  // GetFloat still needs the old blends, start and duration here, so they are replaced after this
  // loop.
  for (const AudioMixerParameter& target : snapshot.values) {
    float current = 0;
    if (!GetFloat(target.name, current)) continue;
    next.push_back({target.name, current, target.value});
  }
  for (AudioMixerParameter& p : parameters)
    for (const Blend& b : next)
      if (b.name == p.name) p.value = b.to;
  blends_ = std::move(next);
  active_ = const_cast<AudioMixerSnapshot*>(&snapshot);
  start_ = Now();
  duration_ = std::max(0.0f, seconds);
}

}  // namespace yg
