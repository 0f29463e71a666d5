/*
 * Switches mixers between snapshots while keeping one application-wide record of the current and
 * previous choice. The ways to change snapshot all end in Transition(AudioMixerSnapshot*), which
 * updates the record before starting the blend.
 */
#include "persistence/audio_mixer_select_snapshot.h"

#include "platform/reflect.h"

namespace yg {

namespace {
struct SnapshotPair {
  Ref<AudioMixerSnapshot> current;
  Ref<AudioMixerSnapshot> previous;
};
// Built on first use and shared by all instances, so a transition made by one component can be
// undone through another.
SnapshotPair& Pair() {
  static SnapshotPair pair;
  return pair;
}
}  // namespace

AudioMixerSnapshot* AudioMixerSelectSnapshot::CurrentSnapshot() { return Pair().current.Get(); }
AudioMixerSnapshot* AudioMixerSelectSnapshot::PreviousSnapshot() { return Pair().previous.Get(); }
void AudioMixerSelectSnapshot::ResetSnapshots() { Pair() = SnapshotPair{}; }

void AudioMixerSelectSnapshot::OnFirstRun() {
  if (onStart) Transition();
}

void AudioMixerSelectSnapshot::Transition() { Transition(snapshot.Get()); }

void AudioMixerSelectSnapshot::Transition(AudioMixerSnapshot* s) {
  if (!s) return;
  SnapshotPair& pair = Pair();
  // The first transition has no current snapshot, so `previous` is left as it is. After A then B
  // the pair is current B, previous A; returning gives current A, previous B.
  if (pair.current) pair.previous = pair.current;
  pair.current = s;
  if (AudioMixer* mixer = s->mixer.Get()) mixer->TransitionToSnapshot(*s, timeToReach);
}

void AudioMixerSelectSnapshot::ReturnToPreviousSnapShot() { Transition(Pair().previous.Get()); }

void AudioMixerSelectSnapshot::Describe(KindBuilder<AudioMixerSelectSnapshot>& k) {
  k.Field("snapshot", &AudioMixerSelectSnapshot::snapshot);
  k.Field("timeToReach", &AudioMixerSelectSnapshot::timeToReach);
  k.Field("onStart", &AudioMixerSelectSnapshot::onStart);
  k.Op("Transition", static_cast<void (AudioMixerSelectSnapshot::*)()>(&AudioMixerSelectSnapshot::Transition));
  k.Op("ReturnToPreviousSnapShot", &AudioMixerSelectSnapshot::ReturnToPreviousSnapShot);
}

}  // namespace yg
