#pragma once

#include <string>

#include "content/records/coloring_content_cache.h"
#include "engine/graphics/texture.h"
#include "screens/main/finished_work.h"

// What the home, library and gallery tabs do when a child taps a picture.
namespace screens {

// The file name of the page's saved work, or empty.
[[nodiscard]] std::string StoredFileNameOf(const std::string& contentID);

// The thumbnail of the page's saved work, or the server's picture when it has none or its file is gone.
[[nodiscard]] engine::TexturePtr ShownThumbnail(const std::string& contentID,
                                                engine::TexturePtr serverPicture);

// Covers the screen, fetches the page's SVG text if it is not stored yet, and then opens the page in the
// coloring scene, right after `beforeOpening`. A failed download takes the cover away again, says so and
// shows the banner again.
void OpenPageForColoring(content::ColoringContentCache page, BeforeOpening beforeOpening = {});

// A page that has a saved work opens on the finished-picture panel, from which continuing or starting again
// opens it for coloring. Any other page opens at once.
void OpenPage(const content::ColoringContentCache& page, const engine::TexturePtr& shown);

// Tells the child that something could not be fetched, and lifts the cover.
void ReportDownloadFailure();

}  // namespace screens
