/*
 * Keeps a page's record, and the link from a saved work to its page, as small files in one folder.
 * Ids and names become part of a path, so they are checked before any file is touched. For a bad
 * one the writers throw, the readers give none and the removals do nothing.
 */
#include "content/storage/json_util.h"

#include "content/records/record_json.h"
#include "content/records/server_ids.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* byteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path PageFile(std::string_view contentID) {
  return Application().DataFolder() / "_JsonFiles" / fmt::format("{}.json", contentID);
}

// Empty for a name that would leave the folder.
std::filesystem::path WorkPageFile(std::string_view fileName) {
  // The extension keeps these files apart from the pages' .json files in the same folder: the work
  // "105" has "Work-105.txt".
  const std::string name = fmt::format("Work-{}.txt", fileName);
  return IsPlainFileName(name) ? Application().DataFolder() / "_JsonFiles" / name : std::filesystem::path();
}

// Both kinds of record end at the same path, so saving one replaces the other's file for that id.
template <class Record>
void Save(const std::optional<Record>& record) {
  if (!record) return LogInfo("[ERROR] DetailedContent is null");
  if (!IsSafePageId(record->id)) throw std::invalid_argument("This id cannot name a page");
  WriteFile(PageFile(record->id), byteOrderMark + RecordJson<Record>::Compact(*record));
}

}  // namespace

void JsonUtil::SaveJsonObj(const std::optional<ColoringContentCache>& record) { Save(record); }
void JsonUtil::SaveJsonObj(const std::optional<older::ObDetailedData>& record) { Save(record); }

bool JsonUtil::HasJsonObj(std::string_view contentID) {
  std::error_code ignored;
  return IsSafePageId(contentID) && std::filesystem::exists(PageFile(contentID), ignored);
}

void JsonUtil::RemoveJsonObj(std::string_view contentID) {
  // With an error_code, a missing file or a failing disk passes without a throw.
  std::error_code ignored;
  if (IsSafePageId(contentID)) std::filesystem::remove(PageFile(contentID), ignored);
}

std::optional<ColoringContentCache> JsonUtil::GetJsonObj(std::string_view fileName) {
  if (!IsSafePageId(fileName)) return std::nullopt;
  // The parser skips the byte-order mark.
  auto record = RecordJson<ColoringContentCache>::Parse(ReadFile(PageFile(fileName)).value_or(""));
  // The id inside the file need not match the file's name, so it is checked as well before it
  // leaves here.
  if (record && !IsSafePageId(record->id)) return std::nullopt;
  return record;
}

void JsonUtil::SaveWorkPage(std::string_view fileName, std::string_view contentID) {
  const auto file = WorkPageFile(fileName);
  if (file.empty() || !IsSafePageId(contentID)) throw std::invalid_argument("This work cannot name its page");
  WriteFile(file, contentID);
}

std::optional<std::string> JsonUtil::GetWorkPage(std::string_view fileName) {
  const auto file = WorkPageFile(fileName);
  auto contentID = file.empty() ? std::nullopt : ReadFile(file);
  // SaveWorkPage writes the bare id and nothing else, so the whole text has to pass as one.
  if (contentID && !IsSafePageId(*contentID)) return std::nullopt;
  return contentID;
}

void JsonUtil::RemoveWorkPage(std::string_view fileName) {
  std::error_code ignored;
  if (const auto file = WorkPageFile(fileName); !file.empty()) std::filesystem::remove(file, ignored);
}

}  // namespace content
