/*
 * Tells the running components about focus, pause and quitting, and runs callbacks that were
 * posted to the process.
 */
#include "engine/application.h"

#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

template <class... Args>
void TellComponents(void (Component::*step)(Args...), Args... args) {
  for (Component* component : Scenes().World().GetAllInChildren<Component>()) {
    if (component->IsRunning()) Guarded([&] { (component->*step)(args...); });
  }
}

}  // namespace

void Process::SetFocused(bool focused) {
  // The exchange yields the old value, so a report that changes nothing is not passed on.
  if (std::exchange(focused_, focused) != focused) TellComponents(&Component::OnApplicationFocus, focused);
}

void Process::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) TellComponents(&Component::OnApplicationPause, paused);
}

void Process::Post(std::function<void()> callback) {
  const std::scoped_lock lock(postMutex_);
  posts_.push_back(std::move(callback));
}

void Process::DeliverPosts() {
  std::unique_lock lock(postMutex_);
  // The list is taken under the lock but run without it, so a callback may call Post without a
  // deadlock. What it posts waits for the next delivery.
  const auto posts = std::exchange(posts_, {});
  lock.unlock();
  for (const auto& post : posts) Guarded(post);
}

void Process::AnnounceQuit() { TellComponents(&Component::OnApplicationQuit); }

std::filesystem::path InstalledAssetFolder() {
  // For a program in /opt/x/bin the folder lies in /opt/x/share; links to the program are resolved
  // first.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/pomberry-coloring";
}

}  // namespace engine
