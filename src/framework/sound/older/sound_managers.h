#pragma once

#include <vector>

#include "engine/media/audio_source.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/do_not_destroy.h"

// The older screens place their audio sources in the scenes. These components give them the stored volumes,
// once, before their first frame. A volume that was never stored is 0. Despite its name, `turnonSound` mutes.
namespace framework {

// Tags of the objects that carry the two sources.
inline constexpr auto musicSourceTag = "bgMusic";
inline constexpr auto effectSourceTag = "soundMusic";

[[nodiscard]] constexpr bool IsUsableVolume(float stored) { return stored > -1; }

class SoundManager : public engine::Component {
 public:
  static constexpr auto BG_PLAYER_PREFS = ColoringParameters::BackgroundVolume;

  void MuteAllSoundEffects(bool turnonSound);
  void Start() override;

 private:
  engine::Handle<engine::Object> musicObject;
  engine::Handle<engine::AudioSource> mBGAudioSource;
  float mBGVolume = 1;
};

class SoundEffectSoundManager : public engine::Component {
 public:
  static constexpr auto BG_PLAYER_PREFS = ColoringParameters::SoundEffectVolume;

  void MuteAllSoundEffects(bool turnonSound);
  void Start() override;

 private:
  engine::Handle<engine::Object> musicObject;
  engine::Handle<engine::AudioSource> mSoundAudioSource;
  float mSoundVolume = 1;
};

class PaletteSoundManager : public engine::Component {
 public:
  static constexpr auto SOUNDEFFECTS_PLAYER_PREFS = ColoringParameters::SoundEffectVolume;

  std::vector<engine::Handle<engine::AudioSource>> soundEffects;

  void MuteAllSoundEffects(bool turnonSound);
  void Start() override;

 private:
  float mSoundVolume = 1;
};

// Lets the music play on through scene loads.
class SoundDoNotDestroy : public KeptOnce<SoundDoNotDestroy> {};

// Reads the volume stored under the key and gives it to the object's source, which it returns if there is
// one.
engine::Handle<engine::AudioSource> ApplyStoredVolume(const engine::Object& object, const char* key,
                                                      float& volume);

}  // namespace framework
