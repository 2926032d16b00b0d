#pragma once

#include <filesystem>
#include <functional>
#include <future>

#include "content/cache/picture_pool.h"
#include "content/server/catalogue_lists.h"
#include "content/server/content_requests.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/scene/routine.h"

// Brings the pictures of one of the catalogue's lists from the disk or the server, with all reading,
// decoding, writing and compressing on workers. `add` is called with each element and its Pictures, in order.
// A picture that cannot be had or stored is no error, and leaves its element without; an answer that cannot
// be stored throws.
namespace content {

// Which of its stored answers a list was last given is noted in its folder. These two may run on any thread.
void NoteLastAnswer(const std::filesystem::path& folder, const std::string& hash);
// The text of that answer, or, where none is noted, of the newest one stored. None when nothing is.
[[nodiscard]] std::optional<std::string> LastStoredAnswer(const std::filesystem::path& folder);

namespace detail {

// One after the other. What did not arrive is empty.
engine::Task<std::vector<std::string>> DownloadAll(Addresses addresses, PictureRunPtr run);
[[nodiscard]] Pictures DecodeAll(const std::vector<std::string>& downloads, const std::string& id,
                                 engine::IVec2 largest);
[[nodiscard]] Pictures KeepAll(Pictures pictures, PicturePool& pool);
// False, with a log line, if the save throws.
[[nodiscard]] bool Stored(const std::function<void()>& save, const std::string& id);

// Ends when the download has, while a worker goes on to store it.
template <class List>
engine::Task<std::future<Pictures>> Download(List list, typename List::Element element, PictureRunPtr run) {
  auto downloads = co_await DownloadAll(List::AddressesOf(element), std::move(run));
  co_return engine::Workers().Run(
      [list, id = element.id, downloads = std::move(downloads), &pool = PicturePool::Instance()] {
        Pictures pictures = DecodeAll(downloads, id, List::largestShown);
        if (!pictures.empty() && !Stored([&] { list.Save(id, pictures); }, id)) pictures.clear();
        return KeepAll(std::move(pictures), pool);
      });
}

}  // namespace detail

template <class List, class Add>
engine::Routine DownloadPictures(List list, std::vector<typename List::Element> elements, Add add,
                                 PictureRunPtr run) {
  std::vector<std::future<Pictures>> pictures;
  pictures.reserve(elements.size());
  for (const auto& element : elements) pictures.push_back(co_await detail::Download(list, element, run));
  for (std::size_t i = 0; i < elements.size(); ++i) {
    co_await engine::Ready(pictures[i]);
    add(elements[i], pictures[i].get());
  }
}

// At most one element a frame. A picture whose file is missing or damaged is downloaded again.
template <class List, class Add>
engine::Routine LoadPictures(List list, std::vector<typename List::Element> elements, Add add,
                             PictureRunPtr run) {
  for (const auto& element : elements) {
    auto work = engine::Workers().Run([list, id = element.id, &pool = PicturePool::Instance()] {
      return detail::KeepAll(list.Load(id), pool);
    });
    co_await engine::NextFrame();
    co_await engine::Ready(work);
    Pictures pictures = work.get();
    if (pictures.empty()) {
      work = co_await detail::Download(list, element, run);
      co_await engine::Ready(work);
      pictures = work.get();
    }
    add(element, pictures);
  }
}

template <class List>
engine::Task<bool> HasAnswer(List list, std::string hash) {
  auto found = engine::Workers().Run([list, hash] { return list.HasAnswer(hash); });
  co_await engine::Ready(found);
  co_return found.get();
}

template <class List>
engine::Routine SaveAnswer(List list, std::string hash, std::string text) {
  auto saved = engine::Workers().Run([list, hash, text = std::move(text)] {
    list.SaveAnswer(hash, text);
    NoteLastAnswer(list.Folder(), hash);
  });
  co_await engine::Ready(saved);
  saved.get();
}

// The list's answer from the server, or when that cannot be had the one it was last given, so that a server
// that fails leaves the child the catalogue of the last start. Throws when there is neither.
template <class Record, class List>
engine::Task<Answer<Record>> FetchOrRecall(List list, std::string url, PictureRunPtr run) {
  std::optional<Answer<Record>> answer;
  std::string failure;
  try {
    answer = co_await FetchAnswer<Record>(url, run);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (answer) co_return std::move(*answer);
  auto recalled = engine::Workers().Run([list] {
    const auto text = LastStoredAnswer(list.Folder());
    return text ? std::optional(ReadStoredAnswer<Record>(*text)) : std::nullopt;
  });
  co_await engine::Ready(recalled);
  try {
    answer = recalled.get();
  } catch (const std::exception& error) {
    failure += fmt::format("; and the stored answer: {}", error.what());
  }
  if (!answer) throw std::runtime_error(failure);
  engine::LogInfo("[Content] {}; the stored answer {} stands in", failure, answer->record.hash);
  co_return std::move(*answer);
}

// Takes the pictures from the disk if the answer is stored. Otherwise it downloads them and then stores it.
template <class List, class Add>
engine::Routine SyncList(List list, std::string hash, std::string text,
                         std::vector<typename List::Element> elements, Add add, PictureRunPtr run) {
  const bool isStored = co_await HasAnswer(list, hash);
  if (isStored) {
    auto noted = engine::Workers().Run([list, hash] { NoteLastAnswer(list.Folder(), hash); });
    co_await engine::Ready(noted);
    co_await LoadPictures(list, std::move(elements), add, std::move(run));
  } else {
    co_await DownloadPictures(list, std::move(elements), add, std::move(run));
    co_await SaveAnswer(list, hash, std::move(text));
  }
}

}  // namespace content
