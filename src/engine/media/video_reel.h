#pragma once

#include "engine/graphics/texture.h"
#include "engine/media/media_decoder.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace engine {

// The pictures of a video file, wound forwards only. Every failure throws std::runtime_error. For the
// engine's own source files only.
class VideoReel {
 public:
  explicit VideoReel(const std::filesystem::path& file) : decoder_(file, AVMEDIA_TYPE_VIDEO) {}

  [[nodiscard]] double Duration() const { return decoder_.Duration(); }
  void WindTo(double seconds);
  // Always the same texture, which is edited only when another picture is due.
  [[nodiscard]] TexturePtr Picture() const { return texture_; }

 private:
  void SetUpFor(const AVFrame& picture);
  void Show(const AVFrame& picture);

  MediaDecoder decoder_;
  double shownUntil_ = 0;
  CHandle<SwsContext, sws_freeContext> converter_;
  // The converter writes past the end of a row, so it needs the library's padded rows.
  MediaFrame converted_;
  TexturePtr texture_;
};

}  // namespace engine
