#include "engine/media/video_player.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/media/video_reel.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

std::shared_ptr<VideoReel> OpenReel(const VideoClip& clip) {
  try {
    return std::make_shared<VideoReel>(clip.file);
  } catch (const std::runtime_error& error) {
    LogError("Cannot open {}: {}", clip.file.string(), error.what());
    return nullptr;
  }
}

}  // namespace

void VideoPlayer::Prepare() {
  if (hasEnded_) Stop();
  if (!playback_.IsRunning()) playback_ = StartRoutine(Playback(clip));
}

void VideoPlayer::Play() {
  Prepare();
  isPlaying_ = playback_.IsRunning();
}

void VideoPlayer::Stop() {
  playback_.Stop();
  reel_.reset();
  position_ = 0;
  isPrepared_ = isPlaying_ = hasEnded_ = false;
}

TexturePtr VideoPlayer::Frame() {
  try {
    return reel_ ? reel_->PictureAt(position_) : nullptr;
  } catch (const std::runtime_error& error) {
    LogError("Cannot decode a video: {}", error.what());
    reel_.reset();
    return nullptr;
  }
}

Routine VideoPlayer::Playback(VideoClipPtr video) {
  auto opening = Workers().Run([video] { return video ? OpenReel(*video) : nullptr; });
  co_await NextFrame();
  co_await Ready(opening);
  reel_ = opening.get();
  isPrepared_ = true;
  prepareCompleted.Raise(*this);

  do {
    co_await NextFrame();
    if (isPlaying_ && !Application().IsPaused()) position_ += Time().UnscaledDelta();
  } while (!isPlaying_ || (reel_ && position_ < reel_->Duration()));

  isPlaying_ = false;
  hasEnded_ = true;
  loopPointReached.Raise(*this);
}

}  // namespace engine
