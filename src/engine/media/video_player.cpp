/*
 * Runs a video as a routine that opens the reel on a worker, announces that it is prepared, and
 * then advances the position while playing. Decoding is driven apart from that: Frame winds the
 * reel to the current position when somebody asks for the picture.
 */
#include "engine/media/video_player.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/media/video_reel.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// The first picture takes several frames' time, so it is made here if anyone is going to see it.
std::shared_ptr<VideoReel> OpenReel(const VideoClip& clip, bool isWatched) {
  try {
    auto reel = std::make_shared<VideoReel>(clip.file);
    if (isWatched) reel->WindTo(0);
    return reel;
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
    if (reel_) reel_->WindTo(position_);
  } catch (const std::runtime_error& error) {
    LogError("Cannot decode a video: {}", error.what());
    // Without a reel Playback stops waiting for the duration, so a playing clip ends instead of
    // hanging.
    reel_.reset();
  }
  return reel_ ? reel_->Picture() : nullptr;
}

Routine VideoPlayer::Playback(VideoClipPtr video) {
  const bool isWatched = !Application().IsSimulated();
  auto opening = Workers().Run([video, isWatched] { return video ? OpenReel(*video, isWatched) : nullptr; });
  co_await NextFrame();
  co_await Ready(opening);
  reel_ = opening.get();
  isPrepared_ = true;
  prepareCompleted.Raise(*this);

  do {
    co_await NextFrame();
    // Time stands still while paused, but the routine keeps looping, so Play can carry on from the
    // same position.
    if (isPlaying_ && !Application().IsPaused()) position_ += Time().UnscaledDelta();
  } while (!isPlaying_ || (reel_ && position_ < reel_->Duration()));

  // The flags change before the event, so listeners already find the player ended.
  isPlaying_ = false;
  hasEnded_ = true;
  loopPointReached.Raise(*this);
}

}  // namespace engine
