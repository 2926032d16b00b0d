/*
 * Keeps two roots under one world object, one for objects that outlive scenes and one for the
 * current scene, and swaps the second at the end of a frame. A load request only fills `pending_`;
 * EndFrame first destroys what was doomed, then moves the request on and calls Enter once it is
 * due.
 */
#include "engine/scene/scene_manager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

const RectTransform wholeScreen{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0}};

}  // namespace

SceneManager::SceneManager(Vec2 screenSize) {
  world_.transform = {.pivot = {0, 0}, .sizeDelta = screenSize};
  world_.RefreshActivity();
  persistent_ = &world_.AddChild("Persistent", wholeScreen);
  current_ = &world_.AddChild("", wholeScreen);
}

void SceneManager::Register(std::string name, Builder build) {
  builders_[std::move(name)] = std::move(build);
}

// Followed for one step only, and ahead of a builder of the same name.
void SceneManager::Redirect(std::string name, std::string target) {
  redirects_[std::move(name)] = std::move(target);
}

bool SceneManager::Has(std::string_view name) const {
  return builders_.contains(name) || redirects_.contains(name);
}

// EndFrame enters a load that already reads `ready`, so the next EndFrame brings this one in. A
// load left at 0 is raised to 0.9 by one EndFrame and entered by a later one.
void SceneManager::Load(std::string_view name) { LoadAsync(name)->progress = SceneLoad::ready; }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
  if (const auto redirect = redirects_.find(name); redirect != redirects_.end()) name = redirect->second;
  // Thrown before `pending_` is touched, so an unknown name leaves an earlier request in force.
  if (!builders_.contains(name)) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  if (pending_) {
    // Whoever waits for the superseded load must not wait for ever.
    pending_->progress = 1;
    pending_->isDone = true;
  }
  pending_ = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
  return pending_;
}

Object* SceneManager::Find(std::string_view name) const {
  return FindFirst([name](const Object& object) { return object.name == name; });
}

Object* SceneManager::FindWithTag(std::string_view tag) const {
  return FindFirst([tag](const Object& object) { return object.tag == tag; });
}

Object* SceneManager::FindFirst(const std::function<bool(const Object&)>& matches) const {
  Object* first = nullptr;
  world_.VisitActive([&](Object& object) {
    if (!first && matches(object)) first = &object;
  });
  return first;
}

void SceneManager::EndFrame() {
  DestroyDoomed();
  if (!pending_) return;
  const bool wasReady = std::exchange(pending_->progress, SceneLoad::ready) >= SceneLoad::ready;
  // `pending_` is emptied before Enter runs, so a load that a callback requests in there is kept
  // as the next one.
  if (wasReady && pending_->allowActivation) Enter(*std::exchange(pending_, nullptr));
}

void SceneManager::Shutdown() {
  // The roots themselves stay, for the sake of what the last callbacks may ask for.
  for (Object* root : {current_, persistent_}) {
    root->SetActive(false);
    while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1).DestroyNow();
    for (Component* component : root->GetAll<Component>()) root->DestroyNow(*component);
  }
}

void SceneManager::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The list is taken out first because destroying one component may doom more; the outer loop
    // picks those up.
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      if (component) component->Owner().DestroyNow(*component);
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void SceneManager::Enter(SceneLoad& load) {
  current_->DestroyNow();
  current_ = &world_.AddChild(load.scene, wholeScreen);
  unloaded.Raise();
  // Inactive while the builder fills it, so that the scene comes alive as a whole.
  current_->SetActive(false);
  Guarded([&] { builders_.at(load.scene)(*current_); });
  current_->SetActive(true);
  load.progress = 1;
  load.isDone = true;
  // Whatever was doomed during the change goes in this same frame.
  DestroyDoomed();
}

}  // namespace engine
