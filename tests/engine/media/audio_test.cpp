/*
 * Checks playback with and without an audio device. Without one, sources must still keep time,
 * pause and end. With SDL's disk driver, the output goes to a file that can be searched for the
 * clip's own samples.
 */
#include <cstdlib>

#include "engine/media/audio_source.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class AudioTest : public support::EngineTest {
 protected:
  static AudioSource& Playing(std::string_view path, bool loop) {
    // The fields are set while the object is being built, as playOnAwake must be in place before
    // the source wakes.
    const Builder build = [&](Object& object) {
      auto& source = object.Add<AudioSource>();
      source.clip = Resources().Load<const AudioClip>(path);
      source.loop = loop;
      source.playOnAwake = true;
    };
    return Spawn(build).Require<AudioSource>();
  }
};

TEST_F(AudioTest, WithoutADeviceSoundsStillRunTheirLength) {
  // Sound must run on even with game time stopped.
  Time().timeScale = 0;
  AudioSource& once = Playing("Sound/02_button", false);
  AudioSource& looped = Playing("Sound/02_button", true);
  const float length = once.clip->Length();
  Wait(length / 2);
  EXPECT_TRUE(once.IsPlaying());

  const float position = once.Position();
  once.Pause();
  Wait(1);
  once.Resume();
  Application().SetPaused(true);
  Wait(1);
  Application().SetPaused(false);
  // Neither the source's own pause nor the app's may move the position, though a second passes in
  // each.
  EXPECT_EQ(once.Position(), position);

  Wait(length);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.Position(), length);
  EXPECT_TRUE(looped.IsPlaying());
  looped.SetEnabled(false);
  EXPECT_FALSE(looped.IsPlaying());
}

// A sample more or less would be heard as a tick each time the music loops.
TEST_F(AudioTest, TheMusicDecodesToExactlyItsLength) {
  const auto music = Resources().Load<const AudioClip>("Sound/10_bgm");
  // Decoding finishes some time after loading, so the samples must be waited for.
  ASSERT_TRUE(RunUntil([&] { return music->Decoded() != nullptr; }));
  // Samples of all channels lie in one array, so dividing by the channel count gives the length in
  // sample frames.
  EXPECT_EQ(music->Decoded()->samples.size() / Waveform::channels,
            std::lround(double{music->Length()} * Waveform::sampleRate));
}

TEST_F(AudioTest, TheDeviceGetsTheClipsSamples) {
  const auto recording = folder / "speaker.raw";
  const auto click = Resources().Load<const AudioClip>("Sound/02_button");
  {
    // The driver is chosen when the output opens, so both variables must be set first.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    AudioOutput output(true);
    unsetenv("SDL_AUDIODRIVER");
    std::unique_ptr<Voice> voice;
    ASSERT_TRUE(RunUntil([&] { return (voice = output.Start(*click, 1, false)) != nullptr; }));
    // A looping voice at volume 0 is mixed in as well: it must not alter the bytes or end by
    // itself.
    const auto silent = output.Start(*click, 0, true);
    ASSERT_TRUE(RunUntil([&] { return voice->IsOver(); }));
    EXPECT_FALSE(silent->IsOver());
  }
  const auto& samples = click->Decoded()->samples;
  // A nearly silent clip could match any stretch of silence in the recording, so a loud sample is
  // required first.
  EXPECT_GT(std::ranges::max(samples), 1000);
  const std::string_view expected(reinterpret_cast<const char*>(samples.data()),
                                  std::span(samples).size_bytes());
  EXPECT_NE(ReadFile(recording).value().find(expected), std::string::npos);
}

}  // namespace
}  // namespace engine
