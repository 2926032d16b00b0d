#include <malloc.h>

#include <cstdlib>

#include "support/engine_fixture.h"

namespace engine {
namespace {

using LargeBlocks = support::EngineTest;

// A picture freed after a larger one still leaves the heap, so that a long session does not grow.
TEST_F(LargeBlocks, GoBackToTheSystemWhileTheAppRuns) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps blocks of its own";
#endif
  constexpr std::size_t picture = std::size_t{2048} * 2048 * 4;
  std::free(std::malloc(picture + picture / 2));
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  void* block = std::malloc(picture);
  const std::size_t mapped = mallinfo2().hblkhd;
  std::free(block);
  EXPECT_GE(mapped, mappedBefore + picture);
  EXPECT_LT(mallinfo2().hblkhd, mapped);
}

}  // namespace
}  // namespace engine
