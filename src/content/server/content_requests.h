#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/records/content_records.h"
#include "engine/scene/routine.h"

// The requests that the newer and older screens both make. None ends in the frame in which it began. Unless
// it says otherwise each throws when it fails, which ErrorOf() turns into a message.
namespace content {

template <class Record>
struct Answer {
  Record record;
  // As it was received, read as UTF-8: what is no UTF-8 reads as U+FFFD.
  std::string text;
};

// For the five answer records. An answer whose hash is not safe fails; an element whose id is not safe is
// left out of the record.
template <class Record>
engine::Task<Answer<Record>> FetchAnswer(std::string url);

// The pages of a category.
engine::Task<Answer<CategoryContent>> FetchCategory(std::string categoryID);

engine::Task<std::string> FetchBytes(std::string url);

// What the picture downloads of one run share. A host that takes requests and never answers would hold the
// run for a time-out per picture, or per few at once: once one has timed out, the run gives up those under
// way and asks for no more, and a later run fetches what it lacks.
struct PictureRun {
  bool hasTimedOut = false;
};
using PictureRunPtr = std::shared_ptr<PictureRun>;

// Once the run has timed out, this fails at once, in the frame in which it began.
engine::Task<std::string> FetchPictureBytes(std::string url, PictureRunPtr run);

// Stores a page's line art as ID.txt in the folder. Text that is no SVG fails, as it would be kept for ever.
engine::Routine FetchSvg(std::string contentID, std::filesystem::path folder);

// "ko" on a Korean device if the server offers it, otherwise "en"; also stored as the preference "Language".
// A failure gives "en" and stores nothing.
engine::Task<std::string> ChooseLanguage();

// Runs the work, and gives the message of the exception that ended it, if one did.
engine::Task<std::optional<std::string>> ErrorOf(engine::Routine work);

}  // namespace content
