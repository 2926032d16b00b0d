/*
 * Fetches the catalogue's answers, pictures and line art as coroutines that wait frame by frame,
 * with parsing and storing of the larger texts left to workers. An answer passes through
 * GetWithin(), BodyOf() and ReadAnswer(), which checks its hash and ids before anyone sees the
 * record. Failures travel as exceptions until ErrorOf() or ChooseLanguage() catches them. Requests
 * of one run share a PictureRun, whose deadline and time-out flag end the waiting for all of them.
 */
#include "content/server/content_requests.h"

#include "content/records/record_json.h"
#include "content/records/server_ids.h"
#include "content/server/server_url.h"
#include "content/storage/save_system.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/core/workers.h"
#include "engine/graphics/outside_svg.h"
#include "engine/storage/locale.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/ob_json_helper.h"

namespace content {

using namespace engine;
using framework::ColoringParameters;

namespace {

// 8 << 20 is 8,388,608, and 16 << 10 below is 16,384.
constexpr std::size_t longestAnswer = 8 << 20;
constexpr std::size_t longestLanguageList = 16 << 10;

// Turns a failed response into an exception that names the address. The response is taken by value
// so that its body can be moved out.
std::string BodyOf(Response response, std::string_view url) {
  if (!response.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", url, response.error));
  return std::move(response.body);
}

template <class Element>
void DropUnsafe(std::vector<Element>& elements, bool (*isSafe)(std::string_view)) {
  std::erase_if(elements, [isSafe](const Element& element) {
    if (isSafe(element.id)) return false;
    // {:?} prints the id quoted and escaped, so control characters from the server do not reach
    // the log raw.
    LogWarning("[Content] Skipped an item with the id {:?}", element.id);
    return true;
  });
}

// ReadAnswer() picks the overload by the type of the record, and with it the check that suits the
// ids. SVGContent has none, which is why the call there sits under if constexpr.
void DropUnsafe(MainBanner& answer) { DropUnsafe(answer.banners, IsSafeId); }
void DropUnsafe(HomeContent& answer) { DropUnsafe(answer.data, IsSafePageId); }
void DropUnsafe(CategoryFilter& answer) { DropUnsafe(answer.categories, IsSafeCategoryId); }
void DropUnsafe(CategoryContent& answer) { DropUnsafe(answer.contents, IsSafePageId); }

template <class Record>
Answer<Record> ReadAnswer(std::string text, std::string_view url) {
  auto record = RecordJson<Record>::Parse(text);
  if (!record) throw std::runtime_error(fmt::format("{}: not the expected JSON", url));
  // Nothing is named after what a page's details say.
  if constexpr (!std::same_as<Record, SVGContent>) {
    // The hash names the stored answer, so a bad one fails everything, while a bad id costs only
    // its element.
    if (!IsSafeId(record->hash))
      throw std::runtime_error(fmt::format("{}: refused hash {:?}", url, record->hash));
    DropUnsafe(*record);
  }
  // The text still contains the elements dropped from the record. That is why a stored answer has
  // to go through this function again.
  return {std::move(*record), std::move(text)};
}

constexpr auto leftOver = "{}: left for a later start";

// Dropping the request cancels it, also before it has its turn.
Task<Response> GetWithin(Request request, PictureRunPtr run) {
  // Copied first, because the request is moved away before the messages need its address.
  const std::string url = request.url;
  if (run && run->IsPastDeadline()) {
    // Keeps the rule that no such request ends in the frame in which it began.
    co_await NextFrame();
    co_return Response{.error = fmt::format(leftOver, url)};
  }
  WebRequest sent = Web().Send(std::move(request));
  co_await Until([&sent, &run] { return sent.IsDone() || (run && run->IsPastDeadline()); });
  // Asks about the response and not the deadline, so one that arrived just as time ran out is
  // still used. Without a run there is no deadline.
  if (!sent.IsDone()) co_return Response{.error = fmt::format(leftOver, url)};
  co_return sent.TakeResponse();
}

Routine RefuseId(std::string id) {
  co_await NextFrame();
  throw std::runtime_error(fmt::format("refused id {:?}", id));
}

}  // namespace

PictureRun PictureRun::WithinTwoTimeOuts() {
  // With a setting of 10 seconds the deadline is 20 seconds from this call. The cast is needed
  // because a duration in double does not convert to the clock's ticks by itself.
  const std::chrono::duration<double> timeOut(Settings().Number("requestTimeoutSeconds"));
  return {.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(2 * timeOut)};
}

template <class Record>
Task<Answer<Record>> FetchAnswer(std::string url, PictureRunPtr run) {
  // Named, not a temporary of the awaited call, which the compiler would destroy twice.
  Request request{.url = url, .sizeLimit = longestAnswer};
  std::string bytes = BodyOf(co_await GetWithin(std::move(request), run), url);
  // ValidUtf8() comes before parsing because the JSON parser rejects a text with invalid UTF-8 as
  // a whole. The lambda owns its data, so it does not depend on this coroutine staying alive.
  auto answer =
      Workers().Run([bytes = std::move(bytes), url] { return ReadAnswer<Record>(ValidUtf8(bytes), url); });
  co_await Ready(answer);
  co_return answer.get();
}

template <class Record>
Answer<Record> ReadStoredAnswer(std::string text) {
  return ReadAnswer<Record>(std::move(text), "the stored answer");
}

template Task<Answer<MainBanner>> FetchAnswer(std::string, PictureRunPtr);
template Task<Answer<HomeContent>> FetchAnswer(std::string, PictureRunPtr);
template Task<Answer<CategoryFilter>> FetchAnswer(std::string, PictureRunPtr);
template Task<Answer<CategoryContent>> FetchAnswer(std::string, PictureRunPtr);
template Task<Answer<SVGContent>> FetchAnswer(std::string, PictureRunPtr);
// None for SVGContent: it can be fetched but not read back through this function.
template Answer<MainBanner> ReadStoredAnswer(std::string);
template Answer<HomeContent> ReadStoredAnswer(std::string);
template Answer<CategoryFilter> ReadStoredAnswer(std::string);
template Answer<CategoryContent> ReadStoredAnswer(std::string);

Task<Answer<CategoryContent>> FetchCategory(std::string categoryID, PictureRunPtr run) {
  // RefuseId() always throws, so a refused id never becomes part of an address.
  if (!IsSafeCategoryId(categoryID)) co_await RefuseId(categoryID);
  co_return co_await FetchAnswer<CategoryContent>(ServerURL::GetCategoryContentListURL(categoryID), run);
}

Task<std::string> FetchBytes(std::string url) { co_return BodyOf(co_await Web().Get(url), url); }

Task<std::string> FetchPictureBytes(std::string url, PictureRunPtr run) {
  // The run must not be null here, unlike in GetWithin(). The flag is looked at on each check, so
  // one picture's time-out also ends the waits of the others.
  const auto isOver = [&run] { return run->hasTimedOut || run->IsPastDeadline(); };
  if (isOver()) throw std::runtime_error(fmt::format(leftOver, url));
  // Dropping the request cancels it, also before it has its turn.
  WebRequest sent = Web().Send({.url = url});
  co_await Until([&sent, &isOver] { return sent.IsDone() || isOver(); });
  if (!sent.IsDone()) throw std::runtime_error(fmt::format(leftOver, url));
  Response response = sent.TakeResponse();
  // exchange() sets the flag and returns its old value, so several pictures that time out together
  // log a single warning.
  if (response.timedOut && !std::exchange(run->hasTimedOut, true))
    LogWarning("[Content] The other pictures are left for a later start");
  co_return BodyOf(std::move(response), url);
}

Routine FetchSvg(std::string contentID, std::filesystem::path folder, PictureRunPtr run) {
  // The id becomes part of an address and of a file name, so it is checked before either is made.
  if (!IsSafePageId(contentID)) co_await RefuseId(contentID);
  const auto details = co_await FetchAnswer<SVGContent>(ServerURL::GetContentDetailInfoURL(contentID), run);
  const std::string& svg = details.record.data.svg;
  Request request{.url = svg};
  std::string text = BodyOf(co_await GetWithin(std::move(request), run), svg);
  auto stored = Workers().Run([contentID, folder, text = std::move(text)] {
    // Refuses what is no drawing, or would take too long to draw.
    (void)DrawOutsideSvg(text, {1, 1});
    SaveSystem::SaveSVGIn(folder, contentID, text);
  });
  co_await Ready(stored);
  // Brings an exception from the worker into this routine; without it a refused drawing would look
  // like a success.
  stored.get();
}

Task<std::string> ChooseLanguage(PictureRunPtr run) {
  std::string code = ColoringParameters::EN;
  try {
    const std::string url = ServerURL::GetSupportedLanguageURL();
    Request request{.url = url, .sizeLimit = longestLanguageList};
    const Response response = co_await GetWithin(std::move(request), run);
    const std::string text = ValidUtf8(BodyOf(response, url));
    const auto offered = framework::ObJsonHelper::getJsonArray<std::string>(text);
    // A Korean device that is not offered "ko" falls back to "en", and that choice is stored as
    // well.
    if (Locale().language == SystemLanguage::Korean &&
        std::ranges::count(offered, ColoringParameters::KO) > 0) {
      code = ColoringParameters::KO;
    }
    Preferences().SetString(ColoringParameters::Language, code);
  } catch (const std::exception& error) {
    LogWarning("[Content] No list of languages: {}", error.what());
  }
  co_return code;
}

Task<std::optional<std::string>> ErrorOf(Routine work) {
  try {
    co_await work;
  } catch (const std::exception& error) {
    // The message is copied into the result while the exception still exists. Only types derived
    // from std::exception become a message; others pass through.
    co_return error.what();
  }
  co_return std::nullopt;
}

}  // namespace content
