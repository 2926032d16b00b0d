#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/scene/handle.h"

namespace engine {

namespace detail {

struct Connection {
  [[nodiscard]] bool IsLive() const { return !cancelled && (!owner || owner->IsValid()); }

  std::optional<Ticket> owner;
  bool cancelled = false;
};

}  // namespace detail

// Keeps a handler subscribed until it is cancelled, replaced or destroyed. It may outlive its event.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Cancel();
    connection_ = std::move(other.connection_);
    return *this;
  }
  ~Subscription() { Cancel(); }

  void Cancel() noexcept {
    if (const auto connection = std::exchange(connection_, {}).lock()) connection->cancelled = true;
  }

 private:
  std::weak_ptr<detail::Connection> connection_;
};

// Calls its handlers in the order in which they subscribed. A handler may subscribe, unsubscribe and destroy
// the event while it is raised; a new handler hears the next raising. An exception ends only its handler.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    return Subscription(Connect(std::nullopt, std::move(handler)));
  }

  // Subscribes for as long as the owner lives.
  void Subscribe(const Tracked& owner, Handler handler) { Connect(owner.LifeTicket(), std::move(handler)); }

  template <class Owner, class Class>
  void Subscribe(Owner& owner, void (Class::*method)(Args...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Raise(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      if (slot->IsLive()) Guarded([&] { slot->handler(args...); });
    }
  }

  [[nodiscard]] bool HasHandlers() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return slot->IsLive(); });
  }

 private:
  struct Slot : detail::Connection {
    Handler handler;
  };

  std::shared_ptr<Slot> Connect(std::optional<Ticket> owner, Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->IsLive(); });
    return slots_.emplace_back(std::make_shared<Slot>(Slot{{owner}, std::move(handler)}));
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
