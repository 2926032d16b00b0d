#pragma once

#include "engine/graphics/texture.h"
#include "engine/media/video_clip.h"
#include "engine/scene/component.h"

namespace engine {

class VideoReel;

// Plays a clip once, whatever the time scale, and stays on its last picture. A clip that is missing or cannot
// be decoded prepares like any other and ends at once, so nobody waits for ever.
class VideoPlayer : public Component {
 public:
  // Read when preparing begins.
  VideoClipPtr clip;

  Event<VideoPlayer&> prepareCompleted;
  // The clip has played to its end.
  Event<VideoPlayer&> loopPointReached;

  // Takes a frame or more.
  void Prepare();
  // Prepares first if need be. After the end it starts afresh.
  void Play();
  void Pause() { isPlaying_ = false; }
  // Lets go of the clip's pictures; the player is no longer prepared.
  void Stop();

  [[nodiscard]] bool IsPrepared() const { return isPrepared_; }
  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }

  // The picture for the current time; none until prepared. Pictures are decoded only when asked for.
  [[nodiscard]] TexturePtr Frame();

  void OnDisable() override { Stop(); }

 private:
  Routine Playback(VideoClipPtr video);

  RoutineHandle playback_;
  std::shared_ptr<VideoReel> reel_;
  double position_ = 0;
  bool isPrepared_ = false;
  bool isPlaying_ = false;
  bool hasEnded_ = false;
};

}  // namespace engine
