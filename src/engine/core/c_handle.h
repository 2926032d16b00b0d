#pragma once

#include <memory>

namespace engine {

template <auto release>
struct ReleaseWith {
  template <class T>
  void operator()(T* handle) const {
    release(handle);
  }
};

// Owns an object of a C library: CHandle<cairo_t, cairo_destroy>.
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace engine
