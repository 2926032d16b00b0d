#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_renderer.h"
#include "painting/canvas/brush.h"
#include "painting/canvas/mesh_operator.h"

namespace painting {

// Makes the textures of its object's renderer paintable: each is replaced by a copy into which dabs are
// drawn.
class TexturePaintCanvas : public engine::Component {
 public:
  static constexpr std::string_view COLOR_BLEND_USE_CONTROL = "PAINT_COLOR_BLEND_USE_CONTROL";
  static constexpr std::string_view COLOR_BLEND_USE_BRUSH = "PAINT_COLOR_BLEND_USE_BRUSH";
  static constexpr std::string_view COLOR_BLEND_NEUTRAL = "PAINT_COLOR_BLEND_NEUTRAL";
  static constexpr std::string_view COLOR_BLEND_ALPHA_ONLY = "PAINT_COLOR_BLEND_ALPHA_ONLY";
  static constexpr std::string_view COLOR_BLEND_ERASE_BY_ALPHA = "PAINT_COLOR_BLEND_ERASE_BY_ALPHA";

  // What is painted of one of the renderer's materials.
  struct PaintSet {
    std::string mainTextureName = "_MainTex";
    engine::MaterialPtr material;
    // The texture found at initialisation, and its paintable copy.
    engine::TexturePtr mainTexture;
    engine::TexturePtr paintMainTexture;
    engine::PropertyId mainTexturePropertyID;
  };

  // Picks the paint sets to paint; an empty one picks all.
  using Selector = std::function<bool(const PaintSet&)>;

  // The colours through which a run of dabs passes.
  struct ColorRun {
    engine::Color c1;
    engine::Color c2;
  };

  bool setOnAwake = false;
  // Shows the last eraser shape in the corner of the screen.
  bool eraserDebug = false;

  engine::Event<TexturePaintCanvas&> OnCanvasAttached;
  engine::Event<TexturePaintCanvas&> OnInitializedStart;
  engine::Event<TexturePaintCanvas&> OnInitializedAfter;
  // Handlers get a copy of the brush, which they may change for this one call.
  engine::Event<TexturePaintCanvas&, Brush&> OnPaintStart;
  engine::Event<TexturePaintCanvas&> OnPaintEnd;

  // At least one for each material of the renderer, in the same order.
  [[nodiscard]] const std::vector<PaintSet>& PaintDatas() const { return paintSet; }
  void SetPaintDatas(std::vector<PaintSet> sets) { paintSet = std::move(sets); }
  // None, with an error in the log, if the object has no mesh.
  [[nodiscard]] const painting::MeshOperator* MeshOperator() const;

  void Initalize();
  // The two halves of Initalize.
  void AttachToRenderer();
  void CreatePaintTextures();
  // Discards all painting. The paint textures are new ones afterwards.
  void ResetPaint();

  [[nodiscard]] engine::TexturePtr GetMainTexture(std::string_view materialName);
  [[nodiscard]] engine::TexturePtr GetPaintMainTexture(std::string_view materialName);
  void SetPaintMainTexture(std::string_view materialName, engine::TexturePtr texture);

  // Every way to paint returns false if there is no brush or no place for the dab.
  bool PaintUVDirect(Brush* brush, engine::Vec2 uv, const Selector& selector = {});
  // The dabs lie at InterpolationSteps. With colours, the brush is left holding the last.
  bool PaintInterpolation(Brush* brush, engine::Vec2 targetUV, engine::Vec2 previousUV, int interpolCount,
                          std::optional<ColorRun> colors = {}, const Selector& selector = {});
  bool Paint(Brush* brush, engine::Vec3 worldPosition, const Selector& selector = {});
  bool Paint(Brush* brush, const engine::RaycastHit& hit, const Selector& selector = {});
  bool PaintNearestTriangleSurface(Brush* brush, engine::Vec3 worldPosition, const Selector& selector = {});

  // The same, but painting the original texture back under the brush's shape.
  bool EraseUVDirect(Brush* brush, engine::Vec2 uv, const Selector& selector = {});
  bool Erase(Brush* brush, engine::Vec3 worldPosition, const Selector& selector = {});
  bool Erase(Brush* brush, const engine::RaycastHit& hit, const Selector& selector = {});
  bool EraseNearestTriangleSurface(Brush* brush, engine::Vec3 worldPosition, const Selector& selector = {});

  // Evenly spaced points after `previousUV`, the last of them `targetUV`.
  [[nodiscard]] static std::vector<engine::Vec2> InterpolationSteps(engine::Vec2 targetUV,
                                                                    engine::Vec2 previousUV, int count);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] PaintSet* FindPaintSet(std::string_view materialName);
  void SetRenderTexture();
  void ReleaseRenderTexture();

  bool PaintDabs(Brush* brush, std::span<const engine::Vec2> points, std::optional<ColorRun> colors,
                 const Selector& selector);
  [[nodiscard]] Brush EraserBrush(const Brush& brush, const PaintSet& set, engine::Vec2 uv);
  void ShowEraserShape(engine::TexturePtr shape);
  [[nodiscard]] engine::Vec3 ToMeshSpace(engine::Vec3 worldPosition) const;
  [[nodiscard]] std::optional<engine::Vec2> UVAt(engine::Vec3 meshPoint) const;
  bool GiveUp();

  std::vector<PaintSet> paintSet{PaintSet{}};
  bool eraseFlag = false;
  std::optional<painting::MeshOperator> meshOperator;
  engine::Handle<engine::MeshRenderer> renderer_;
  engine::Handle<engine::RawImage> debugEraserMainView;
};

}  // namespace painting
