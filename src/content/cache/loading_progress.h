#pragma once

#include <optional>

#include "content/records/older_records.h"
#include "engine/core/run_state.h"
#include "engine/ui/text.h"

namespace content::older {

using GetProgressStatusEvent = engine::Event<float>;

// Counts the pictures of the older catalogue as they arrive, for the title's text. Nothing resets it.
class LoadingProgress {
 public:
  // Pictures may still arrive when the title, and this text with it, is gone.
  static inline engine::Handle<engine::Text> loadedPercentage;
  // Nothing raises it.
  static inline engine::RunState<GetProgressStatusEvent> progressStatusEvent;

  static void SetLoadedIntPercentage(int percentage);
  static void SetAlreadyCachedNum(float count) { *_alreadyCachedNum = count; }
  static void SetTotalNumber(float count) { *_totalNumber = count; }

  // Both add to the number of pictures expected.
  static void SetTotalHomeContentNumber(const std::optional<MainBanner>& bannerInfos,
                                        const std::optional<HomeContent>& recommendImageList);
  static void SetTotalLibraryContentNumber(int firstCategoryNum) { *_totalNumber += firstCategoryNum; }

  // 0 while nothing is expected.
  [[nodiscard]] static int GetLoadingProgressPercentage();
  static void IncreaseCachedNum();

 private:
  static inline engine::RunState<float> _alreadyCachedNum;
  static inline engine::RunState<float> _totalNumber;
};

}  // namespace content::older
