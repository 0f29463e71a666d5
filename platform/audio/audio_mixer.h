#pragma once
// Audio mixers as data: exposed parameters (volumes in decibels, for example) and snapshots that
// the mixer blends to over a time. No sound is produced here: the values and the blend are what
// components set and read, and the sounds its sources play wait on the mixer, in order, until a
// front end takes them (a page plays them; the rest of the time nobody does and they are dropped).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;
class AudioMixer;

struct AudioMixerParameter {
  static void Describe(KindBuilder<AudioMixerParameter>& k);
  std::string name;
  float value = 0;
};

// A set of parameter values of one mixer.
class AudioMixerSnapshot : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "AudioMixerSnapshot"; }
  static void Describe(KindBuilder<AudioMixerSnapshot>& k);

  Ref<AudioMixer> mixer;
  std::vector<AudioMixerParameter> values;
};

// A sound a source played: its clip, volume (0..1), the parameter of its group ("MusicVolume"),
// whether it loops, and whether it stops that clip instead.
struct SoundPlay {
  static constexpr size_t kMaxName = 32;
  std::array<char, kMaxName> clip{};
  uint8_t clipLength = 0;
  std::array<char, kMaxName> group{};
  uint8_t groupLength = 0;
  float volume = 1;
  bool loop = false;
  bool stop = false;
  std::string_view Clip() const { return {clip.data(), clipLength}; }
  std::string_view Group() const { return {group.data(), groupLength}; }
};

class AudioMixer : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "AudioMixer"; }
  static void Describe(KindBuilder<AudioMixer>& k);

  // The exposed parameters with their authored values.
  std::vector<AudioMixerParameter> parameters;

  // Sets an exposed parameter (it then leaves any blend); false when `name` is not exposed.
  bool SetFloat(std::string_view name, float value);
  // The parameter's value now (blended while a snapshot transition runs); false when not exposed.
  bool GetFloat(std::string_view name, float& value) const;
  // Blends every parameter of `snapshot` from its current value to the snapshot's over `seconds`
  // of real time (at once for 0).
  void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
  // The snapshot of the last transition, or nullptr.
  const AudioMixerSnapshot* ActiveSnapshot() const { return active_.Get(); }
  // 0 at the start of the last transition, 1 once it is reached.
  float BlendProgress() const;

  // Queues what a source plays (names cut to SoundPlay::kMaxName); past kMaxPlays the oldest
  // waiting play is dropped. Nothing allocates.
  void Queue(std::string_view clip, std::string_view group, float volume, bool loop, bool stop);
  static constexpr size_t kMaxPlays = 24;
  std::span<const SoundPlay> Plays() const { return {plays_.data(), playCount_}; }
  void ClearPlays() { playCount_ = 0; }

  void OnEnabled() override;

 private:
  struct Blend {
    std::string name;
    float from;
    float to;
  };
  double Now() const;
  std::vector<Blend> blends_;
  Ref<AudioMixerSnapshot> active_;
  std::array<SoundPlay, kMaxPlays> plays_{};
  size_t playCount_ = 0;
  double start_ = 0;
  float duration_ = 0;
};

}  // namespace yg
