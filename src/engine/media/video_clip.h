#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// A silent video file, which is opened only when a player prepares it.
struct VideoClip {
  std::filesystem::path file;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

}  // namespace engine
