#pragma once

#include "engine/media/video_player.h"
#include "engine/ui/image.h"

namespace engine {

// Shows what a video player is playing.
class VideoImage : public Picture {
 public:
  Handle<VideoPlayer> player;

  void Draw(const Placement& placement, DrawList& list) const override {
    const TexturePtr frame = player ? player->Frame() : nullptr;
    if (frame) DrawTexture(placement, frame, frame->Size(), list);
  }
};

}  // namespace engine
