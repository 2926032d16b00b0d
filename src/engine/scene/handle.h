#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

// Says whether one particular Tracked is still there. A slot is reused, but never with the same generation.
struct Ticket {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  [[nodiscard]] bool IsValid() const noexcept;
  bool operator==(const Ticket&) const = default;
};

// Base of whatever a Handle can point to. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  [[nodiscard]] Ticket LifeTicket() const noexcept { return ticket_; }

 protected:
  Tracked();
  ~Tracked();

 private:
  Ticket ticket_;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}

// A weak, checked pointer: it reads as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), ticket_(target ? target->LifeTicket() : Ticket{}) {}
  Handle(T& target) : Handle(&target) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  [[nodiscard]] T* Get() const noexcept { return ticket_.IsValid() ? target_ : nullptr; }
  explicit operator bool() const noexcept { return ticket_.IsValid(); }

  T* operator->() const {
    if (!ticket_.IsValid()) detail::ThrowEmptyHandle(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Handle& other) const noexcept { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  Ticket ticket_;
};

}  // namespace engine
