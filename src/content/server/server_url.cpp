/*
 * Builds the addresses of the content server by joining a base, a keyword and, for most requests,
 * a language or an id. The test flag is read on each call, so a change counts from the next
 * address on. ServerURL and ServerURLs go through the same helpers but bring their own keywords.
 * In both, the home content uses the second base and the other requests the first.
 */
#include "content/server/server_url.h"

#include <fmt/format.h>

#include "engine/storage/settings.h"

namespace content {
namespace {

std::string Version1(bool test) { return test ? ServerURL::TEST_BASEURL() : ServerURL::BASEURL(); }
std::string Version2(bool test) { return test ? ServerURL::TEST_BASEURL_V2() : ServerURL::BASEURL_V2(); }

// The argument is put in as it is, without escaping, so it must already be fit for a URL path.
std::string Address(std::string_view base, std::string_view keyword, std::string_view argument) {
  return fmt::format("{}{}{}{}", base, keyword, ServerURL::SLASH, argument);
}

}  // namespace

// The setting must hold the bare host, since the scheme and the path are added here. The result
// ends in a slash, so a keyword can follow directly; version 2 gives a path of /api/v2/.
std::string ServerURL::Base(std::string_view hostSetting, int version) {
  return fmt::format("https://{}/api/v{}/", engine::Settings().Text(hostSetting), version);
}

// Takes no argument, as the languages are asked for before one has been chosen.
std::string ServerURL::GetSupportedLanguageURL() { return Version1(*isTest).append(SUPPORTLANG_KEYWORD); }

std::string ServerURL::GetBannerURL(std::string_view langCode) {
  return Address(Version1(*isTest), MAINBANNER_KEYWORD, langCode);
}

std::string ServerURL::GetHomeContentURL(std::string_view langCode) {
  return Address(Version2(*isTest), HOMECONTENT_KEYWORD, langCode);
}

std::string ServerURL::GetCategoryListURL(std::string_view langCode) {
  return Address(Version1(*isTest), CATEGORY_KEYWORD, langCode);
}

// Only the id goes into the address, not the language, unlike in the lists above.
std::string ServerURL::GetCategoryContentListURL(std::string_view categoryID) {
  return Address(Version1(*isTest), CATEGORYCONTENT_KEYWORD, categoryID);
}

std::string ServerURL::GetContentDetailInfoURL(std::string_view contentID) {
  return Address(Version1(*isTest), CONTENTDETAIL_KEYWORD, contentID);
}

std::string ServerURLs::GetSupportLanguageURL() { return Version1(*isTest).append(supportLangUrl); }

std::string ServerURLs::GetBannerInfoURL(std::string_view langCode) {
  return Address(Version1(*isTest), bannerUrl, langCode);
}

std::string ServerURLs::GetHomeContentList(std::string_view langCode) {
  return Address(Version2(*isTest), homeContentUrl, langCode);
}

std::string ServerURLs::GetCategoryListURL(std::string_view langCode) {
  return Address(Version1(*isTest), categoryUrl, langCode);
}

std::string ServerURLs::GetCategoryContentListURL(std::string_view categoryID) {
  return Address(Version1(*isTest), categoryContentUrl, categoryID);
}

// Like the page list, this is addressed by id alone.
std::string ServerURLs::GetContentDetailedInfoURL(std::string_view contentID) {
  return Address(Version1(*isTest), categoryContentDataUrl, contentID);
}

}  // namespace content
