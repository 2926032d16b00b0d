/*
 * Answers questions about the screen in two ways. FindVisible and DescribeTree walk the active
 * objects of the persistent and current scenes, so an object they report may still be clipped or
 * covered. Obstacle and ReachableControls go through the visuals instead, to judge what a touch
 * would hit.
 */
#include "driver/sight.h"

#include <fmt/format.h>

#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace driver {

using namespace engine;

namespace {

void VisitVisible(const std::function<void(Object&)>& visit) {
  for (const Object* root : {&Scenes().Persistent(), &Scenes().Current()}) {
    root->VisitActive([&](Object& object) {
      // The roots are only containers, so they are not reported.
      if (&object != root) visit(object);
    });
  }
}

std::string OnOneLine(const std::string& text) {
  std::string line;
  for (const char letter : text) line += letter == '\n' ? std::string("\\n") : std::string(1, letter);
  return line;
}

}  // namespace

std::vector<Object*> FindVisible(std::string_view pathEnd) {
  const std::string ending = "/" + std::string(pathEnd);
  std::vector<Object*> found;
  VisitVisible([&](Object& object) {
    // The leading slash makes names match whole: "Play" finds "Menu/Play" but not "Menu/Replay".
    // Comparing the name first avoids building most paths.
    if (ending.ends_with(object.name) && ("/" + object.Path()).ends_with(ending)) found.push_back(&object);
  });
  return found;
}

std::optional<std::string> Obstacle(const Object& object) {
  const Vec2 centre = object.WorldRect().Centre();
  bool isShown = false;
  const Object* cover = nullptr;
  VisitVisuals([&](const Visual& visual, const Placement& placement) {
    if (visual.Owner().IsWithin(object)) {
      isShown = isShown || placement.clip.Contains(centre);
      // A visual of the object or its descendants cancels covers met earlier, so only those
      // visited after the last such visual count. This relies on visits running from back to
      // front.
      cover = nullptr;
    } else if (visual.raycastTarget && placement.takesPointer && placement.Covers(centre)) {
      cover = &visual.Owner();
    }
  });
  if (!isShown) return "it is not on the screen";
  if (cover) return fmt::format("{} covers it", cover->Path());
  return std::nullopt;
}

void ScrollIntoView(const Object& object) {
  Layout::ArrangeAll();
  // Lists can be nested, so the walk goes on to the root, inner views first.
  for (const Object* around = object.Parent(); around; around = around->Parent()) {
    auto* view = around->Get<ScrollView>();
    if (view && view->content && object.IsWithin(*view->content))
      view->SetOffset(view->OffsetShowing(object));
  }
}

std::optional<Rect> BoardRect() {
  const auto* board = Scenes().FindComponent<MeshCollider>();
  return board ? std::optional(board->Owner().WorldRect()) : std::nullopt;
}

std::vector<Vec2> ReachableControls() {
  std::vector<std::pair<const Visual*, Vec2>> controls;
  VisitVisuals([&](const Visual& visual, const Placement& placement) {
    if (dynamic_cast<const Selectable*>(&visual)) {
      controls.emplace_back(&visual, placement.toOutput(placement.rect.Centre()));
    }
  });
  std::vector<Vec2> centres;
  for (const auto& [control, centre] : controls) {
    // Owners are compared, so another visual on the same object may be on top, but a child's
    // visual there rules the control out.
    const Visual* topmost = PointerDispatcher::TopmostAt(centre);
    if (topmost && &topmost->Owner() == &control->Owner()) centres.push_back(centre);
  }
  return centres;
}

std::string DescribeTree() {
  std::string lines;
  VisitVisible([&lines](const Object& object) {
    const Rect rect = object.WorldRect();
    // Flips y to count from the top: on a screen 800 high, a top edge at 750 gives 50.
    const IVec2 corner = glm::round(Vec2(rect.min.x, static_cast<float>(Screen().Height()) - rect.max.y));
    const IVec2 size = glm::round(rect.Size());
    lines += fmt::format("{} {},{} {}x{}", object.Path(), corner.x, corner.y, size.x, size.y);
    if (const auto* label = object.Get<Text>()) lines += fmt::format(" \"{}\"", OnOneLine(label->text));
    lines += '\n';
  });
  return lines;
}

}  // namespace driver
