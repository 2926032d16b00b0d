#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "engine/graphics/texture.h"

namespace device {

struct NamedPicture {
  // It is encoded on another thread, so nobody may change it afterwards.
  engine::TexturePtr texture;
  std::string fileName;
};

struct ShareRequest {
  std::variant<NamedPicture, std::filesystem::path> attachment;
  std::string subject;
  std::string text;
  std::string link;
};

enum class ShareResult { Shared, NotShared };

// With the kind of program that took the file, if one did. The caller's scene may be gone by then.
using ShareCallback = std::function<void(ShareResult result, const std::string& app)>;

// Hands the file to the desktop's mail composer. Where there is none, the desktop opens the file's folder and
// a toast says so.
void Share(ShareRequest request, ShareCallback done = {});

}  // namespace device
