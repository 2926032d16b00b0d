/*
 * Decides whether a text from the server may name a file, end an address or serve as a preference
 * key. One basic check covers length and characters, in the text as given and percent-decoded; the
 * checks for categories and pages add the names that the app keeps for itself. The functions hold
 * no state.
 */
#include "content/records/server_ids.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/web/url.h"

namespace content {
namespace {

// Leaves room in a file name for what is put around an id.
constexpr std::size_t longestId = 200;

// Compared exactly, so "Camera" is refused and "camera" is not. A new preference of the app
// belongs in this list, or a page with that id would share its value.
constexpr std::string_view ownPreferenceKeys[] = {"ATT",
                                                  "Camera",
                                                  "Language",
                                                  "Mic",
                                                  "Storage",
                                                  "bg_volume",
                                                  "bgvolume",
                                                  "contentsLanguage",
                                                  "effectvolume",
                                                  "isFirstEndInterstitialAds",
                                                  "isFirstOpenApp",
                                                  "isFirstOpenAppTime",
                                                  "isOpeningAds",
                                                  "isPushAgree",
                                                  "isStartApplication",
                                                  "ob_first_login",
                                                  "permissionNotice",
                                                  "policy_agree",
                                                  "soundeffects_volume",
                                                  "storedImages",
                                                  "storedMandalas",
                                                  "timechecker_time"};

// '?' and '#' would start the query or the fragment of an address, and \x7F is a control
// character. Two dots are refused anywhere, also in "a..b".
bool IsPlain(std::string_view id) {
  return engine::IsPlainFileName(id) && id.find_first_of("?#\x7F") == id.npos && id.find("..") == id.npos;
}

// The device layer keeps its facts, permissions, reminders and accounts under this prefix.
constexpr std::string_view devicePrefix = "device.";

// ACTIVITY_CONTENTS_index, ACTIVITY_CONTENTS_firstrun or SceneIndex_ID.
bool IsListKey(std::string_view id) {
  // "my_index" has one underscore and is no list key.
  const bool hasTwoNames = std::ranges::count(id, '_') >= 2;
  return (hasTwoNames && (id.ends_with("_index") || id.ends_with("_firstrun"))) ||
         id.starts_with("SceneIndex_");
}

bool IsWorkName(std::string_view id) {
  constexpr std::size_t digits = 12;
  // "012345678901.jpg" has its first other character at 12 and matches; "2024.jpg" has it at 4.
  // Digits alone give npos, so substr() runs only on an id longer than twelve characters.
  return id.find_first_not_of("0123456789") == digits && id.substr(digits) == ".jpg";
}

}  // namespace

bool IsSafeId(std::string_view id) {
  // The length is tested first, which bounds the work of decoding. The second look catches what is
  // hidden by escapes: "%2E%2E" decodes to "..".
  return id.size() <= longestId && IsPlain(id) && IsPlain(engine::PercentDecode(id));
}

bool IsSafeCategoryId(std::string_view id) { return IsSafeId(id) && id != pageListFolder; }

bool IsSafePageId(std::string_view id) {
  return IsSafeId(id) && std::ranges::count(ownPreferenceKeys, id) == 0 && !id.starts_with(devicePrefix) &&
         !IsListKey(id) && !IsWorkName(id);
}

}  // namespace content
