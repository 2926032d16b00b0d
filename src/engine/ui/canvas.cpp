#include "engine/ui/canvas.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/roster.h"

namespace engine {
namespace {

// How far, in units, the parts of a list item may stick out of it before they are lost when it is scrolled
// out of view.
constexpr float overhang = 64;
// The widest and tallest picture that a layer is kept as, in output pixels.
constexpr float maxLayerSide = 4096;

// Goes through every canvas back to front, down to what is in view. It draws into a list, or else only visits
// the visuals, for what a touch meets.
class Walk {
 public:
  explicit Walk(const VisualVisitor& visit) : visit_(&visit) {}
  explicit Walk(DrawList& list) : into_(&list) {}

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
  [[nodiscard]] bool IsDrawing() const { return into_ != nullptr; }

  void Enter(const Object& object, const Placement& parent) {
    Placement placement = parent;
    placement.toOutput = parent.toOutput * object.transform.ToParent(parent.rect);
    placement.rect = object.transform.RectIn(parent.rect.Size());
    if (IsOutOfView(placement)) return;

    visuals_.clear();
    Layer* layer = nullptr;
    for (Component& component : object.Components()) {
      Visual* visual = component.AsVisual();
      if (!visual || !visual->IsRunning()) continue;
      visual->Adjust(placement);
      if (IsDrawing()) visual->Animate(placement);
      visuals_.push_back(visual);
      if (!layer) layer = visual->AsLayer();
    }
    if (IsDrawing() && placement.alpha <= 0) return;
    if (IsDrawing() && layer) return EnterLayer(object, placement, *layer);
    Visit(object, placement);
  }

  void Visit(const Object& object, const Placement& placement) {
    for (Visual* visual : visuals_) {
      if (IsDrawing()) {
        Guarded([&] { visual->Draw(placement, *into_); });
      } else {
        (*visit_)(*visual, placement);
      }
    }
    for (const Object& child : object.Children()) {
      if (child.IsActive()) Enter(child, placement);
    }
  }

  // The layer's parts are drawn as if it stood at the output's corner. While it only moves they come out the
  // same, and so it keeps its picture, which is put where the layer is, on whole pixels.
  void EnterLayer(const Object& object, const Placement& placement, Layer& layer) {
    Placement inside = placement;
    inside.toOutput.offset = {};
    constexpr float unbounded = 1 << 20;
    inside.clip = Rect::Around({0, 0}, Vec2(2 * unbounded));
    DrawList drawn;
    DrawList* outside = std::exchange(into_, &drawn);
    Visit(object, inside);
    into_ = outside;

    std::optional<Rect> reach;
    for (const Patch& patch : drawn.patches) {
      const Rect area =
          patch.toOutput.Bounds(patch.rect.Grown(patch.softness)).Grown(2).Intersection(patch.clip);
      if (!area.IsEmpty()) reach = reach ? reach->Union(area) : area;
    }
    if (!reach) return;
    const Rect extent{glm::floor(reach->min), glm::ceil(reach->max)};
    const Vec2 corner = extent.min;
    if (glm::any(glm::greaterThan(extent.Size(), Vec2(maxLayerSide)))) {
      // Too large for one picture: drawn as it is.
      for (Patch& patch : drawn.patches) {
        into_->patches.push_back(Moved(std::move(patch), placement.toOutput.offset, placement.clip));
      }
      return;
    }
    LayerPicture picture{IVec2(extent.Size()), {}};
    for (Patch& patch : drawn.patches) {
      picture.patches.push_back(Moved(std::move(patch), -corner, {{}, extent.Size()}));
    }
    Patch shown{.toOutput = {.offset = placement.toOutput.offset + corner},
                .rect = {{}, extent.Size()},
                .clip = placement.clip,
                .layer = layer.Keep(std::move(picture))};
    into_->patches.push_back(std::move(shown));
  }

  static Patch Moved(Patch patch, Vec2 by, const Rect& within) {
    patch.toOutput.offset += by;
    patch.clip = Rect{patch.clip.min + by, patch.clip.max + by}.Intersection(within);
    return patch;
  }

  // An object without an area only groups its children, which may be anywhere.
  static bool IsOutOfView(const Placement& placement) {
    const Rect reach = placement.toOutput.Bounds(placement.rect).Grown(overhang * placement.canvasDensity);
    return !placement.rect.IsEmpty() && reach.Intersection(placement.clip).IsEmpty();
  }

  const VisualVisitor* visit_ = nullptr;
  DrawList* into_ = nullptr;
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

void VisitVisuals(const VisualVisitor& visit) { Walk(visit).AllCanvases(1); }

void DrawCanvases(float scale, DrawList& list) {
  list.size = glm::round(Vec2(Screen().Size()) * scale);
  list.background = MainCamera().backgroundColor;
  list.patches.clear();
  Walk(list).AllCanvases(scale);
}

}  // namespace engine
