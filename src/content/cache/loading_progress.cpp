/*
 * Keeps two shared counters, pictures expected and pictures cached, and writes their ratio to the
 * title's text after each arrival.
 */
#include "content/cache/loading_progress.h"

#include <fmt/format.h>

namespace content::older {

void LoadingProgress::SetLoadedIntPercentage(int percentage) {
  if (loadedPercentage) loadedPercentage->text = fmt::format("{}% Loading...", percentage);
}

void LoadingProgress::SetTotalHomeContentNumber(const std::optional<MainBanner>& bannerInfos,
                                                const std::optional<HomeContent>& recommendImageList) {
  if (bannerInfos) *_totalNumber += bannerInfos->banners.size();
  if (recommendImageList) *_totalNumber += recommendImageList->data.size();
}

int LoadingProgress::GetLoadingProgressPercentage() {
  // The cast cuts off the fraction: 3 of 8 gives 37.5 and shows as 37. The check also avoids a
  // division by zero.
  return *_totalNumber > 0 ? static_cast<int>(*_alreadyCachedNum / *_totalNumber * 100) : 0;
}

void LoadingProgress::IncreaseCachedNum() {
  ++*_alreadyCachedNum;
  SetLoadedIntPercentage(GetLoadingProgressPercentage());
}

}  // namespace content::older
