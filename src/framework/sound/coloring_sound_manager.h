#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/scene/component.h"

namespace framework {

// Clip names.
struct SoundParameter {
  static constexpr auto BGM = "10_bgm";
  static constexpr auto ButtonSound = "02_button";
};

// The clips that the screens play by name. A name that is not there gives none.
class SoundData {
 public:
  using Clips = std::vector<engine::AudioClipPtr>;

  Clips m_lstBGM;
  Clips m_lstAudioClip;

  [[nodiscard]] engine::AudioClipPtr GetAudioClip(std::string_view clipName);
  [[nodiscard]] engine::AudioClipPtr GetBGMClip(std::string_view clipName);
  // A name that was found before is answered from whichever list held it.
  [[nodiscard]] engine::AudioClipPtr FindClipInList(const Clips& list, std::string_view clipName);

 private:
  std::map<std::string, engine::AudioClipPtr, std::less<>> m_diCachingAudioClip;
};

// What the screens play their clicks and their music through. Its object survives scene loads.
class ColoringSoundManager : public engine::Component {
 public:
  SoundData soundData;

  // The first one that woke; empty before that.
  [[nodiscard]] static engine::Handle<ColoringSoundManager> Instance() { return instance; }

  void PlaySound(std::string_view clipName);
  // Only the first call of a run counts.
  void PlayBGM(std::string_view clipName);

  void Awake() override;

 private:
  static inline engine::Handle<ColoringSoundManager> instance;

  bool isPlayBGM = false;
};

// The click of nearly every button. Silent until a ColoringSoundManager has woken.
void PlayButtonSound();

}  // namespace framework
