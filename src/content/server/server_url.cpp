#include "content/server/server_url.h"

#include <fmt/format.h>

#include "engine/storage/settings.h"

namespace content {
namespace {

std::string Version1() { return *ServerURL::isTest ? ServerURL::TEST_BASEURL() : ServerURL::BASEURL(); }
std::string Version2() { return *ServerURL::isTest ? ServerURL::TEST_BASEURL_V2() : ServerURL::BASEURL_V2(); }

std::string Address(std::string_view base, std::string_view keyword, std::string_view argument) {
  return fmt::format("{}{}{}{}", base, keyword, ServerURL::SLASH, argument);
}

}  // namespace

std::string ServerURL::Base(std::string_view hostSetting, int version) {
  return fmt::format("https://{}/api/v{}/", engine::Settings().Text(hostSetting), version);
}

std::string ServerURL::GetSupportedLanguageURL() { return Version1().append(SUPPORTLANG_KEYWORD); }

std::string ServerURL::GetBannerURL(std::string_view langCode) {
  return Address(Version1(), MAINBANNER_KEYWORD, langCode);
}

std::string ServerURL::GetHomeContentURL(std::string_view langCode) {
  return Address(Version2(), HOMECONTENT_KEYWORD, langCode);
}

std::string ServerURL::GetCategoryListURL(std::string_view langCode) {
  return Address(Version1(), CATEGORY_KEYWORD, langCode);
}

std::string ServerURL::GetCategoryContentListURL(std::string_view categoryID) {
  return Address(Version1(), CATEGORYCONTENT_KEYWORD, categoryID);
}

std::string ServerURL::GetContentDetailInfoURL(std::string_view contentID) {
  return Address(Version1(), CONTENTDETAIL_KEYWORD, contentID);
}

}  // namespace content
