/*
 * Gives the addresses from which the catalogue is fetched, with one static method for each kind of
 * answer. A host setting and a version number go into Base, which gives the start of an address on
 * the usual or the test host, and the keywords name the kind of answer. ServerURLs takes its base
 * functions and keywords from ServerURL, so a keyword changed there changes in both. Each class
 * has its own isTest, though.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/run_state.h"

namespace content {

// The content server's addresses. The hosts are the settings "contentHost" and "testContentHost". Codes and
// ids are appended as they are.
class ServerURL {
 public:
  // Separate from ServerURLs::isTest: setting one leaves the other as it is.
  static inline engine::RunState<bool> isTest;

  [[nodiscard]] static std::string BASEURL() { return Base("contentHost", 1); }
  [[nodiscard]] static std::string BASEURL_V2() { return Base("contentHost", 2); }
  // These two differ from the two above only in the setting that names the host; the versions are
  // the same 1 and 2.
  [[nodiscard]] static std::string TEST_BASEURL() { return Base("testContentHost", 1); }
  [[nodiscard]] static std::string TEST_BASEURL_V2() { return Base("testContentHost", 2); }

  static constexpr std::string_view SUPPORTLANG_KEYWORD = "supported-languages";
  static constexpr std::string_view MAINBANNER_KEYWORD = "main-banner";
  static constexpr std::string_view HOMECONTENT_KEYWORD = "collections";
  // The plural here and the singular below are different keywords. Mixing them up still compiles,
  // as both are plain text.
  static constexpr std::string_view CATEGORY_KEYWORD = "categories";
  static constexpr std::string_view CATEGORYCONTENT_KEYWORD = "category";
  static constexpr std::string_view CONTENTDETAIL_KEYWORD = "content";
  static constexpr std::string_view SLASH = "/";

  [[nodiscard]] static std::string GetSupportedLanguageURL();
  [[nodiscard]] static std::string GetBannerURL(std::string_view langCode);
  [[nodiscard]] static std::string GetHomeContentURL(std::string_view langCode);
  [[nodiscard]] static std::string GetCategoryListURL(std::string_view langCode);
  [[nodiscard]] static std::string GetCategoryContentListURL(std::string_view categoryID);
  [[nodiscard]] static std::string GetContentDetailInfoURL(std::string_view contentID);

 private:
  static std::string Base(std::string_view hostSetting, int version);
};

// The same addresses under the names that the older screens use, with a test switch of their own.
class ServerURLs {
 public:
  static inline engine::RunState<bool> isTest;

  // A reference to a function, not a string: it has to be called, as in baseUrl(), and each call
  // runs Base again.
  static constexpr auto& baseUrl = ServerURL::BASEURL;
  static constexpr auto& baseUrlV2 = ServerURL::BASEURL_V2;
  static constexpr auto& test_baseUrl = ServerURL::TEST_BASEURL;
  static constexpr auto& test_baseUrlV2 = ServerURL::TEST_BASEURL_V2;

  static constexpr auto supportLangUrl = ServerURL::SUPPORTLANG_KEYWORD;
  static constexpr auto bannerUrl = ServerURL::MAINBANNER_KEYWORD;
  static constexpr auto homeContentUrl = ServerURL::HOMECONTENT_KEYWORD;
  static constexpr auto categoryUrl = ServerURL::CATEGORY_KEYWORD;
  static constexpr auto categoryContentUrl = ServerURL::CATEGORYCONTENT_KEYWORD;
  static constexpr auto categoryContentDataUrl = ServerURL::CONTENTDETAIL_KEYWORD;

  [[nodiscard]] static std::string GetSupportLanguageURL();
  [[nodiscard]] static std::string GetBannerInfoURL(std::string_view langCode);
  [[nodiscard]] static std::string GetHomeContentList(std::string_view langCode);
  [[nodiscard]] static std::string GetCategoryListURL(std::string_view langCode);
  [[nodiscard]] static std::string GetCategoryContentListURL(std::string_view categoryID);
  [[nodiscard]] static std::string GetContentDetailedInfoURL(std::string_view contentID);
};

}  // namespace content
