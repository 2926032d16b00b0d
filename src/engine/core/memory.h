#pragma once

namespace engine {

// Pictures take megabytes each. By default the C library raises the size from which it maps blocks of their
// own to the largest block freed so far; pictures freed after that stay in the heap, and a long session grows
// by a picture every few screens. This fixes that size, so that each large block goes back as it is freed.
void ReturnLargeBlocksWhenFreed();

}  // namespace engine
