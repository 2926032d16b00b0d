/*
 * Sets glibc's mmap threshold to 1 MiB, ending its automatic adjustment.
 */
#include "engine/core/memory.h"

#include <malloc.h>

namespace engine {

void ReturnLargeBlocksWhenFreed() {
  constexpr int largeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, largeBlock);
}

}  // namespace engine
