#pragma once

#include "engine/scene/object.h"

// A slot of the older main screen carries one kind of page handler at a time: the other stays disabled.
namespace screens::older {

template <class Handler>
Handler& Use(engine::Object& slot) {
  auto* handler = slot.Get<Handler>();
  if (!handler) handler = &slot.Add<Handler>();
  handler->SetEnabled(true);
  return *handler;
}

template <class Handler>
void Drop(const engine::Object& slot) {
  if (auto* handler = slot.Get<Handler>()) handler->SetEnabled(false);
}

}  // namespace screens::older
