/*
 * Runs the contents downloader against a local server and compares the files it leaves in the dlc
 * folder. A content is stored as a pair: the file itself, named by number and language with the
 * extension from its address, and an empty marker whose name adds the checksum. The tests publish
 * a list, complete a run for one language, then ask whether a content has to be fetched again.
 * Failed, oversized and unsafe downloads must leave neither half of a pair behind.
 */
#include <set>

#include "engine/storage/files.h"
#include "engine/storage/translations.h"
#include "engine/storage/write_fault.h"
#include "engine/web/web.h"
#include "framework/services/app_folder.h"
#include "framework/services/contents/ob_contents_downloader.h"
#include "support/patch_server_fixture.h"

namespace framework {
namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;
using Names = std::set<std::string>;

class ContentsDownloader : public support::PatchServerTest {
 protected:
  void SetUp() override {
    Relaunch();
    server.Answer("/a.mp4", "movie bytes");
    server.Answer("/b.png", "picture bytes");
    // Each entry gives number, size, language, checksum and address. The sizes are the real
    // lengths of the bodies, 11 for "movie bytes" and 13 for "picture bytes". Number 12 comes in
    // two languages to show that they are kept apart.
    Publish({{12, 11, "EN", "c1", server.Url("/a.mp4")},
             {13, 13, "EN", "c2", server.Url("/b.png")},
             {12, 11, "KO", "k1", server.Url("/a.mp4")}});
  }

  // Replaces the list and hands it to the downloader again. Files on disk stay, so a second call
  // within a test sets old files against a new list.
  static void Publish(std::vector<ObDLCInfo> contents) {
    *ObPatchDataContainer::lstDLCInfo = std::move(contents);
    Downloader().SettingDownloadInfo(*ObPatchDataContainer::lstDLCInfo, AppFolder());
  }

  static ObContentsDownloader& Downloader() { return ObContentsDownloader::Instance(); }

  void DownloadEnglish() { Complete(Downloader().RunDownloadContetnsAsync(SystemLanguage::English)); }

  // What the download folder holds, as paths from the app's folder.
  static Names Files() {
    Names names;
    // Before the first download there may be no dlc folder. With the error code the iteration is
    // then empty, where it would otherwise throw.
    std::error_code none;
    for (const auto& entry : fs::recursive_directory_iterator(AppFolder() / "dlc", none)) {
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(AppFolder()));
    }
    return names;
  }
};

TEST_F(ContentsDownloader, DownloadsTheFilesOfOneLanguageWithTheirMarkers) {
  std::vector<float> progress;
  Downloader().onChangeProgressValue = [&progress](float value) { progress.push_back(value); };
  DownloadEnglish();
  EXPECT_EQ(Files(), (Names{"dlc/12_EN.mp4", "dlc/12_EN_c1_.bin", "dlc/13_EN.png", "dlc/13_EN_c2_.bin"}));
  EXPECT_EQ(ReadFile(ObContentsDownloader::downloadPath() / "13_EN.png"), "picture bytes");
  EXPECT_EQ(ReadFile(ObContentsDownloader::downloadPath() / "12_EN_c1_.bin"), "");
  EXPECT_THAT(progress, Each(AllOf(Ge(0.0f), Le(1.0f))));
  EXPECT_EQ(Downloader().GetDownloadFaildReason(), "");
  EXPECT_FALSE(Downloader().IsDownloading());

  // What was just written counts as up to date, though the folder was listed before it came.
  EXPECT_FALSE(Downloader().IsDownloadRequestFile(12, SystemLanguage::English));
  // Number 99 is not in the list, so there is nothing to fetch for it. The Korean 12 is in the
  // list but has no file yet, although the English one does.
  EXPECT_FALSE(Downloader().IsDownloadRequestFile(99, SystemLanguage::English));
  EXPECT_TRUE(Downloader().IsDownloadRequestFile(12, SystemLanguage::Korean));
}

TEST_F(ContentsDownloader, AFileIsOutdatedWhenItsMarkerOrBytesDoNotFit) {
  DownloadEnglish();
  const fs::path dlc = ObContentsDownloader::downloadPath();

  // The server changes a checksum: the old pair goes.
  Publish({{12, 11, "EN", "c9", server.Url("/a.mp4")}, {13, 13, "EN", "c2", server.Url("/b.png")}});
  // The question is more than a look: it also deletes an outdated pair. The marker on disk says c1
  // and the list now says c9, so both files of 12 are gone afterwards while 13 stays.
  EXPECT_TRUE(Downloader().IsDownloadRequestFile(12, SystemLanguage::English));
  EXPECT_EQ(Files(), (Names{"dlc/13_EN.png", "dlc/13_EN_c2_.bin"}));
  Complete(Downloader().RunDownloadContetnsAsync(SystemLanguage::English, 12));
  EXPECT_FALSE(Downloader().IsDownloadRequestFile(12, SystemLanguage::English));

  // An empty file beside its marker goes with it; a missing one counts as outdated too.
  WriteFile(dlc / "13_EN.png", "");
  EXPECT_TRUE(Downloader().IsDownloadRequestFile(13, SystemLanguage::English));
  EXPECT_EQ(Files(), (Names{"dlc/12_EN.mp4", "dlc/12_EN_c9_.bin"}));
  fs::remove(dlc / "12_EN.mp4");
  EXPECT_TRUE(Downloader().IsDownloadRequestFile(12, SystemLanguage::English));
}

TEST_F(ContentsDownloader, NamesThatWouldLeaveTheFolderAreSkippedAndNeverCountAsHere) {
  // The first entry hides the path in its checksum, which becomes part of the marker's name, and
  // the second in its address, which gives the file its extension. The third is sound and shows
  // that a skipped entry does not end the run.
  Publish({{1, 5, "EN", "../../../escaped", server.Url("/a.mp4")},
           {2, 5, "EN", "c", server.Url("/a.mp4?x=/../../escaped")},
           {3, 11, "EN", "fine", server.Url("/a.mp4")}});
  DownloadEnglish();
  EXPECT_EQ(Files(), (Names{"dlc/3_EN.mp4", "dlc/3_EN_fine_.bin"}));
  EXPECT_TRUE(Downloader().IsDownloadRequestFile(1, SystemLanguage::English));
  EXPECT_TRUE(Downloader().IsDownloadRequestFile(2, SystemLanguage::English));
  EXPECT_FALSE(Downloader().IsDownloadRequestFile(3, SystemLanguage::English));
  EXPECT_THAT(LogText(), HasSubstr("The content 1 is skipped"));
  EXPECT_THAT(LogText(), HasSubstr("The content 2 is skipped"));
}

TEST_F(ContentsDownloader, ARefusedOrFailedDownloadWritesNothing) {
  server.Fail("/a.mp4");
  // The last argument limits the run to one content, so the picture, which the server would still
  // deliver, is not fetched.
  Complete(Downloader().RunDownloadContetnsAsync(SystemLanguage::English, 12));
  EXPECT_THAT(Files(), IsEmpty());
  EXPECT_THAT(LogText(), HasSubstr("[Error]Download error :"));

  Web().SetOffline(true);
  DownloadEnglish();
  EXPECT_THAT(Files(), IsEmpty());
  EXPECT_EQ(Downloader().GetDownloadFaildReason(), Translate("network_not_connected"));
}

TEST_F(ContentsDownloader, TheSizeThatTheListClaimsDoesNotRaiseTheLimitOfAnAnswer) {
  // This is 67108864 bytes. If the claim raised the limit, an answer beyond
  // Request::defaultSizeLimit would be stored.
  constexpr std::size_t claimed = 64 << 20;
  server.Drip("/big.mp4", 1 << 20, std::chrono::milliseconds(1), Request::defaultSizeLimit + 1);
  Publish({{14, claimed, "EN", "c4", server.Url("/big.mp4")}});
  DownloadEnglish();
  EXPECT_THAT(Files(), IsEmpty());
  EXPECT_THAT(LogText(), HasSubstr("The answer is too large"));
}

TEST_F(ContentsDownloader, AFullDiskLeavesNeitherFileNorMarker) {
  // The first round refuses the content and the second its marker. In the second the content can
  // be written, so it must not stay behind once its marker has failed.
  for (const char* failing : {".mp4", ".bin"}) {
    SCOPED_TRACE(failing);
    const WriteFault full([failing](const fs::path& path) { return path.string().ends_with(failing); });
    Complete(Downloader().RunDownloadContetnsAsync(SystemLanguage::English, 12));
    EXPECT_THAT(Files(), IsEmpty());
  }
  EXPECT_THAT(LogText(), HasSubstr("12_EN.mp4 was not stored"));
}

TEST_F(ContentsDownloader, ARunWithoutAListSaysSo) {
  // Publish can only set a list, so its absence is put in by hand afterwards. The run has to stop
  // before it reads the list, and it must not remain marked as downloading.
  Publish({});
  *ObPatchDataContainer::lstDLCInfo = std::nullopt;
  Downloader().SettingDownloadInfo(std::nullopt, AppFolder());
  Downloader().RunDownloadContents(SystemLanguage::English);
  EXPECT_FALSE(Downloader().IsDownloading());
  EXPECT_THAT(LogText(), HasSubstr("Empty download list"));
}

}  // namespace
}  // namespace framework
