#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The type's name as the source spells it, for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace engine
