#include "engine/scene/handle.h"

#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// The table outlives every engine, so that a handle left from an earlier run stays empty. Generations start
// at 1: the default ticket matches none.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;

}  // namespace

bool Ticket::IsValid() const noexcept { return generation != 0 && generations[slot] == generation; }

Tracked::Tracked() {
  if (freeSlots.empty()) {
    ticket_.slot = static_cast<std::uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    ticket_.slot = freeSlots.back();
    freeSlots.pop_back();
  }
  ticket_.generation = generations[ticket_.slot];
}

Tracked::~Tracked() {
  ++generations[ticket_.slot];
  freeSlots.push_back(ticket_.slot);
}

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
  throw std::logic_error("Used an empty handle: " + TypeName(pointerType));
}

}  // namespace engine
