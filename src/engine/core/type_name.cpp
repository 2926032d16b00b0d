/*
 * Demangles a type's name through the C++ ABI, or returns it raw if that fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/c_handle.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  const CHandle<char, std::free> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  return name ? name.get() : type.name();
}

}  // namespace engine
