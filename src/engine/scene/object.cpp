/*
 * Keeps a tree of objects in which a parent owns its children, and works out which of them are
 * active. Instantiate, SetParent, SetActive and DestroyNow change what activity depends on and
 * then call RefreshActivity, which updates the flags down the tree, wakes the affected components
 * and only then enables or disables them. Destroy just queues the object; DestroyNow does the
 * work, finishing the components of the whole branch before any of it is freed.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  return std::ranges::find(owners, owned, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  const auto place = PlaceOf(owners, owned);
  auto taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

Object::~Object() = default;

Object& Object::AddChild(std::string childName, const RectTransform& place) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  child.transform = place;
  child.activeInHierarchy_ = activeInHierarchy_;
  return child;
}

Object& Object::Instantiate(std::string childName, const Builder& build) {
  Object& child = AddChild(std::move(childName));
  // While dormant the child counts as inactive, so components that the builder adds do not wake
  // until RefreshActivity below.
  child.dormant_ = true;
  child.activeInHierarchy_ = false;
  build(child);
  child.dormant_ = false;
  child.RefreshActivity();
  return child;
}

void Object::SetParent(Object& parent) {
  // Otherwise the moved branch would own itself and hang on no root.
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  auto self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  RefreshActivity();
}

int Object::SiblingIndex() const {
  return static_cast<int>(PlaceOf(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = parent_->children_;
  // Once detached, the object no longer counts: the first of three, moved to 2, finds two siblings
  // and lands last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object& child : Children()) {
    if (child.name != path.substr(0, slash)) continue;
    // The first child with a matching name decides; a later one of the same name is not tried.
    return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
  }
  return nullptr;
}

std::string Object::Path() const {
  // True with up to two ancestors, so an object with three gives its parent's name, a slash and
  // its own.
  const bool isTopLevel = !parent_ || !parent_->parent_ || !parent_->parent_->parent_;
  return isTopLevel ? name : parent_->Path() + "/" + name;
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Object::Destroy() { Scenes().DestroyLater(*this); }

void Object::KeepAcrossScenes() { SetParent(Scenes().Persistent()); }

void Object::VisitActive(const std::function<void(Object&)>& visit) const {
  visit(const_cast<Object&>(*this));  // Like Children(), constness is shallow.
  for (const Object& child : Children()) {
    if (child.active_) child.VisitActive(visit);
  }
}

Affine Object::LocalToWorld() const {
  if (!parent_) return transform.ToParent({});
  return parent_->LocalToWorld() * transform.ToParent(parent_->LocalRect());
}

void Object::SetWorldPosition(Vec2 position) {
  // A difference has no origin, so only the linear part applies: under a parent drawn at twice the
  // size, 10 pixels to the right add 5.
  transform.position += parent_->LocalToWorld().Inverse().linear * (position - WorldPosition());
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::Attach(std::unique_ptr<Component> component, bool hasUpdates) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.hasUpdates_ = hasUpdates;
  added.WakeIfActive();
  added.FollowActivity();
}

std::unique_ptr<Object> Object::Detach() { return TakeOut(parent_->children_, this); }

// All flags change before any callback runs. The pointers stay good since callbacks only queue destruction.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->WakeIfActive();
  for (Component* component : affected) component->FollowActivity();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = active_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this flag, so an unchanged one ends the walk here.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (Component& component : Components()) affected.push_back(&component);
  for (Object& child : Children()) child.PropagateActivity(affected);
}

void Object::CollectComponents(std::vector<Component*>& all) const {
  for (Component& component : Components()) all.push_back(&component);
  for (const Object& child : Children()) child.CollectComponents(all);
}

void Object::DestroyNow() {
  dormant_ = true;
  RefreshActivity();
  std::vector<Component*> all;
  CollectComponents(all);
  for (Component* component : all) component->Finish();
  // Drops the returned pointer and so deletes this object; nothing may follow.
  Detach();
}

void Object::DestroyNow(Component& component) {
  // Finishing comes first, so OnDestroy still finds the component on its object.
  component.Finish();
  TakeOut(components_, &component);
}

}  // namespace engine
