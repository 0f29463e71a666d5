#pragma once
// AudioMixerSelectSnapshot: blends a mixer to a snapshot, remembering the current and the
// previous snapshot for the whole application (shared by every such component).

#include <string_view>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class AudioMixerSelectSnapshot : public Component {
 public:
  static constexpr std::string_view kKindName = "AudioMixerSelectSnapshot";
  static void Describe(KindBuilder<AudioMixerSelectSnapshot>& k);

  Ref<AudioMixerSnapshot> snapshot;
  float timeToReach = 1.0f;
  bool onStart = true;

  // The application's snapshot pair.
  static AudioMixerSnapshot* CurrentSnapshot();
  static AudioMixerSnapshot* PreviousSnapshot();
  static void ResetSnapshots();

  // To its own snapshot.
  void Transition();
  // The current snapshot becomes the previous one and `s` the current; its mixer blends to it
  // over timeToReach. No snapshot: nothing happens.
  void Transition(AudioMixerSnapshot* s);
  // Back to the previous snapshot; twice in a row swaps between the last two.
  void ReturnToPreviousSnapShot();

  void OnFirstRun() override;
};

}  // namespace yg
