// Audio sources queue what they play on their mixer, in order, for a front end to take.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace yg {
namespace {

// Lists the waiting plays as text and then empties the mixer, so each check sees just what was
// queued since the previous one. Volume prints as a truncated percentage: 0.5 gives 50.
std::vector<std::string> Taken(AudioMixer& mixer) {
  std::vector<std::string> out;
  for (const SoundPlay& p : mixer.Plays())
    out.push_back(std::string(p.stop ? "stop " : "") + std::string(p.Clip()) + (p.loop ? " loop" : "") + " " +
                  std::string(p.Group()) + " " + std::to_string(static_cast<int>(p.volume * 100)));
  mixer.ClearPlays();
  return out;
}

TEST(AudioSourceTest, PlaysWaitOnTheMixerInOrderAndALoopStopsWithItsSource) {
  Engine engine;
  auto& mixer = engine.Assets().Create<AudioMixer>("Mixer");
  SceneObject& o = engine.CreateObject("Voice");
  // Kept inactive while the sources are set up: playOnEnable acts on activation, when the clip,
  // group and mixer must already be in place.
  o.SetActive(false);
  auto& effects = o.AddComponent<AudioSource>();
  effects.output = &mixer;
  effects.volume = 0.5f;
  auto& music = o.AddComponent<AudioSource>();
  music.output = &mixer;
  music.clip = "theme";
  music.group = "MusicVolume";
  music.loop = true;
  music.playOnEnable = true;
  o.SetActive(true);
  effects.PlayClip("hit");
  effects.PlayClip("");  // nothing to play
  effects.Play();        // no clip of its own: nothing either
  // The theme comes first because activation queued it before PlayClip ran. The effects source
  // sets no group, so EffectsVolume is its default.
  EXPECT_EQ(Taken(mixer), (std::vector<std::string>{"theme loop MusicVolume 100", "hit EffectsVolume 50"}));
  // Deactivating queues a stop for the loop alone; the one-shot hit gets none.
  o.SetActive(false);
  EXPECT_EQ(Taken(mixer), (std::vector<std::string>{"stop theme loop MusicVolume 100"}));
}

TEST(AudioSourceTest, PlaysNobodyTakesKeepTheNewestAndNamesAreCut) {
  Engine engine;
  auto& mixer = engine.Assets().Create<AudioMixer>("Mixer");
  // Five more than fit: clip0 to clip4 are dropped, leaving clip5 at the front.
  for (size_t i = 0; i < AudioMixer::kMaxPlays + 5; ++i) mixer.Queue("clip" + std::to_string(i), "g", 1, false, false);
  ASSERT_EQ(mixer.Plays().size(), AudioMixer::kMaxPlays);
  EXPECT_EQ(mixer.Plays().front().Clip(), "clip5");
  EXPECT_EQ(mixer.Plays().back().Clip(), "clip" + std::to_string(AudioMixer::kMaxPlays + 4));
  mixer.ClearPlays();
  // Both inputs exceed their limits: the name is cut to kMaxName and volume 3 is held to 1.
  mixer.Queue(std::string(100, 'x'), "g", 3.0f, false, false);
  EXPECT_EQ(mixer.Plays()[0].Clip().size(), SoundPlay::kMaxName);
  EXPECT_EQ(mixer.Plays()[0].volume, 1.0f);
}

}  // namespace
}  // namespace yg
