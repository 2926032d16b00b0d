/*
 * Checks the tablet rule and the banner width just below, at and above their common threshold.
 */
#include "framework/app/fixed_constant_data.h"

#include "support/engine_fixture.h"

namespace framework {
namespace {

using TabletRule = support::EngineTest;

TEST_F(TabletRule, AtTheThresholdAPhoneLayoutHasTabletSizes) {
  // At 1480 the two part: IsTablet wants more than that, while the banner already takes its tablet
  // width of 960.
  const std::tuple<int, bool, int> screens[] = {{1479, false, 720}, {1480, false, 960}, {1481, true, 960}};
  for (const auto& [width, isTablet, bannerWidth] : screens) {
    config.screenSize = {width, 2048};
    Relaunch();
    EXPECT_EQ(IsTablet(), isTablet) << width;
    EXPECT_EQ(FixedConstantData::mainBannerBtnWidth(), bannerWidth) << width;
  }
}

}  // namespace
}  // namespace framework
