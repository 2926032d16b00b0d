#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>

#include "engine/core/c_handle.h"

// For the engine's own source files only.
namespace engine {

// These libraries release an object through the address of its pointer.
template <class T, void (*release)(T**)>
void ReleaseByAddress(T* object) {
  release(&object);
}
template <class T, void (*release)(T**)>
using MediaHandle = CHandle<T, ReleaseByAddress<T, release>>;
using MediaFrame = MediaHandle<AVFrame, av_frame_free>;

// Passes on a library call's result, or throws std::runtime_error if it is an error.
int CheckMedia(int result);

// Reads the sound or the pictures of a file, from start to end. Every failure throws std::runtime_error.
class MediaDecoder {
 public:
  // Reads only the file's header.
  MediaDecoder(const std::filesystem::path& file, AVMediaType type);

  [[nodiscard]] double Duration() const;
  // When a picture of this stream gives way to the next.
  [[nodiscard]] double EndOf(const AVFrame& picture) const;

  // None after the last.
  [[nodiscard]] MediaFrame Next();

 private:
  void OpenCodec();
  void Feed();

  MediaHandle<AVFormatContext, avformat_close_input> container_;
  const AVStream* stream_ = nullptr;
  MediaHandle<AVCodecContext, avcodec_free_context> codec_;
};

}  // namespace engine
