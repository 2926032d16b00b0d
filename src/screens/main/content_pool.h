#pragma once

#include <optional>

#include "engine/scene/object_pool.h"
#include "engine/ui/layout.h"

namespace screens {

template <class Item>
class PoolSystem;

// A list item that goes back to its pool whenever it is disabled, also when its panel is hidden.
template <class Item>
class PooledObject : public engine::Component {
 public:
  void OnDisable() override {
    auto* self = static_cast<Item*>(this);
    if (pool && !pool->Holds(*self)) pool->Release(*self);
  }

  engine::Handle<PoolSystem<Item>> pool;
};

// Keeps the items of one list, made from the template, for reuse.
template <class Item>
class PoolSystem : public engine::Component {
 public:
  static constexpr std::size_t defaultCapacity = 10;
  static constexpr std::size_t maxSize = 10000;

  engine::Builder itemTemplate;

  [[nodiscard]] static engine::Handle<PoolSystem> Instance() { return instance; }

  void Awake() override {
    instance = this;
    objectPool.emplace([this]() -> Item& { return Create(); }, defaultCapacity, maxSize);
  }

  // Active, and placed as the last child of `parent` at its own size.
  Item& Get(engine::Object& parent) {
    Item& item = objectPool->Get();
    item.Owner().SetParent(parent);
    return item;
  }

  [[nodiscard]] bool Holds(const Item& item) const { return objectPool->Holds(item); }
  void Release(Item& item) { objectPool->Release(item); }

 private:
  Item& Create() {
    Item& item = Owner().Instantiate("item", itemTemplate).template Require<Item>();
    item.pool = this;
    return item;
  }

  static inline engine::Handle<PoolSystem> instance;
  std::optional<engine::ObjectPool<Item>> objectPool;
};

// Deactivates every active item of the kind under the parent, which returns them to their pool.
template <class Item>
void ReturnAll(engine::Object& parent) {
  for (Item* item : parent.GetAllInChildren<Item>()) item->Owner().SetActive(false);
}

}  // namespace screens
