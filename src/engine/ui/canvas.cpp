#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/roster.h"

namespace engine {
namespace {

// How far, in units, the parts of a list item may stick out of it before they are lost when it is scrolled
// out of view.
constexpr float overhang = 64;

class Walk {
 public:
  Walk(bool animated, const VisualVisitor& visit) : animated_(animated), visit_(visit) {}

  void AllCanvases(float scale) {
    auto canvases = Roster<Canvas>::Members();
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* c) { return std::pair(c->renderMode, c->sortOrder); });
    for (const Canvas* canvas : canvases) {
      const Object& parent = *canvas->Owner().Parent();
      Enter(canvas->Owner(), {.toOutput = Affine::Placing({}, Vec2(scale)) * parent.LocalToWorld(),
                              .rect = parent.LocalRect(),
                              .clip = {{}, Vec2(Screen().Size()) * scale},
                              .canvasDensity = canvas->ScaleFactor() * scale});
    }
  }

 private:
  void Enter(const Object& object, const Placement& parent) {
    Placement placement = parent;
    placement.toOutput = parent.toOutput * object.transform.ToParent(parent.rect);
    placement.rect = object.transform.RectIn(parent.rect.Size());
    if (IsOutOfView(placement)) return;

    visuals_.clear();
    for (Component& component : object.Components()) {
      auto* visual = dynamic_cast<Visual*>(&component);
      if (!visual || !visual->IsRunning()) continue;
      visual->Adjust(placement);
      if (animated_) visual->Animate(placement);
      visuals_.push_back(visual);
    }
    if (animated_ && placement.alpha <= 0) return;
    for (Visual* visual : visuals_) visit_(*visual, placement);

    for (const Object& child : object.Children()) {
      if (child.IsActive()) Enter(child, placement);
    }
  }

  // An object without an area only groups its children, which may be anywhere.
  static bool IsOutOfView(const Placement& placement) {
    const Rect reach = placement.toOutput.Bounds(placement.rect).Grown(overhang * placement.canvasDensity);
    return !placement.rect.IsEmpty() && reach.Intersection(placement.clip).IsEmpty();
  }

  bool animated_;
  const VisualVisitor& visit_;
  std::vector<Visual*> visuals_;
};

}  // namespace

void Canvas::SetReferenceResolution(Vec2 size) {
  reference_ = size;
  FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  FitToScreen();
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Vec2(Screen().Size()) / reference_;
  return match_ ? std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_) : std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
  Roster<Canvas>::Join(*this);
  FitToScreen();
}

void Canvas::FitToScreen() {
  Owner().transform = {.sizeDelta = Vec2(Screen().Size()) / ScaleFactor(), .scale = Vec2(ScaleFactor())};
}

void VisitVisuals(const VisualVisitor& visit) { Walk(false, visit).AllCanvases(1); }

void DrawCanvases(float scale, DrawList& list) {
  list.size = glm::round(Vec2(Screen().Size()) * scale);
  list.background = MainCamera().backgroundColor;
  list.patches.clear();
  const VisualVisitor draw = [&list](const Visual& visual, const Placement& placement) {
    Guarded([&] { visual.Draw(placement, list); });
  };
  Walk(true, draw).AllCanvases(scale);
}

}  // namespace engine
