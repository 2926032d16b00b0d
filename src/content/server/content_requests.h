#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/records/content_records.h"
#include "engine/scene/routine.h"

// The requests that the newer and older screens both make. None ends in the frame in which it began. Unless
// it says otherwise each throws when it fails, which ErrorOf() turns into a message.
namespace content {

// What the requests of one run share. A host that takes requests and never answers would hold the run for a
// time-out per picture, or per few at once: once one picture has timed out, the run gives up the pictures
// under way and asks for no more. A run with a deadline waits for nothing past it, answers included. A later
// run fetches what this one lacks.
struct PictureRun {
  using Clock = std::chrono::steady_clock;

  // The start-up runs end in about two request time-outs, however many requests a slow host keeps waiting.
  static PictureRun WithinTwoTimeOuts();

  [[nodiscard]] bool IsPastDeadline() const { return deadline && Clock::now() >= *deadline; }

  bool hasTimedOut = false;
  std::optional<Clock::time_point> deadline;
};
using PictureRunPtr = std::shared_ptr<PictureRun>;

template <class Record>
struct Answer {
  Record record;
  // As it was received, read as UTF-8: what is no UTF-8 reads as U+FFFD.
  std::string text;
};

// For the five answer records. An answer whose hash is not safe fails; an element whose id is not safe is
// left out of the record. Past the run's deadline it fails, in the next frame.
template <class Record>
engine::Task<Answer<Record>> FetchAnswer(std::string url, PictureRunPtr run = nullptr);
// An answer as it was stored, checked as one from the server is.
template <class Record>
[[nodiscard]] Answer<Record> ReadStoredAnswer(std::string text);

// The pages of a category.
engine::Task<Answer<CategoryContent>> FetchCategory(std::string categoryID, PictureRunPtr run = nullptr);

engine::Task<std::string> FetchBytes(std::string url);

// Once the run has timed out or is past its deadline, this fails at once, in the frame in which it began.
engine::Task<std::string> FetchPictureBytes(std::string url, PictureRunPtr run);

// Stores a page's line art as ID.txt in the folder; its two requests keep to the run's deadline. Text that is
// no SVG fails, as it would be kept for ever.
engine::Routine FetchSvg(std::string contentID, std::filesystem::path folder, PictureRunPtr run = nullptr);

// "ko" on a Korean device if the server offers it, otherwise "en"; also stored as the preference "Language".
// A failure gives "en" and stores nothing.
engine::Task<std::string> ChooseLanguage(PictureRunPtr run = nullptr);

// Runs the work, and gives the message of the exception that ended it, if one did.
engine::Task<std::optional<std::string>> ErrorOf(engine::Routine work);

}  // namespace content
