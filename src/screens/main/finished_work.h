#pragma once

#include <functional>
#include <string>

#include "engine/graphics/texture.h"

// What the finished-picture panels of both main screens do with a saved work.
namespace screens {

// Whether the content language is Korean; any other reads as English.
[[nodiscard]] bool IsContentKorean();

// The work's thumbnail under the watermark of the content language.
[[nodiscard]] engine::TexturePtr WatermarkedThumbnail(const engine::TexturePtr& thumbnail,
                                                      const engine::TexturePtr& watermarkKO,
                                                      const engine::TexturePtr& watermarkEN);

// What starting a work over forgets, done only once its page can open, so that a page that cannot be fetched
// leaves the work as it was. Empty for continuing.
using BeforeOpening = std::function<void()>;

// Forgets the work, so that its page opens blank: its keys, its list entry and the name of its page. Its
// pictures stay.
void ForgetWork(const std::string& contentID, const std::string& fileName, bool isMandala);

// What the child is told once the album took a picture.
[[nodiscard]] std::string AlbumSavedText();
[[nodiscard]] std::string AlbumFailedText();

}  // namespace screens
