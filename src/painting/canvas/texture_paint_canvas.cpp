/*
 * Paints dabs into copies of a renderer's textures. AttachToRenderer finds the materials, their
 * original textures and the mesh; CreatePaintTextures then puts the copies in place, and must come
 * second. Calls that paint by position or ray hit are reduced to texture coordinates, and all of
 * them end in PaintDabs, which draws each dab into every chosen paint set. Erasing takes the same
 * path with eraseFlag raised, and the flag lasts for one call.
 */
#include "painting/canvas/texture_paint_canvas.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "painting/canvas/grab_area.h"
#include "painting/canvas/materials.h"

namespace painting {

using namespace engine;

namespace {

// One for all canvases, rewritten for every dab.
Material& PaintMainMaterial() {
  static RunState<std::optional<Material>> paintMainMaterial;
  // A copy of the loaded material, so that the settings of a dab do not end up in the shared
  // resource.
  if (!*paintMainMaterial) *paintMainMaterial = *LoadMaterial(materials::paintMain);
  return **paintMainMaterial;
}

// The pattern types share a keyword with their brush counterparts; what tells them apart is the
// "_UseDrawTex" value that SetPaintMainData sets.
std::string_view KeywordOf(ColorBlendType blend) {
  switch (blend) {
    case ColorBlendType::UseBrush:
    case ColorBlendType::UsePattern:
      return TexturePaintCanvas::COLOR_BLEND_USE_BRUSH;
    case ColorBlendType::NeutralBrush:
    case ColorBlendType::NeutralPattern:
      return TexturePaintCanvas::COLOR_BLEND_NEUTRAL;
    case ColorBlendType::AlphaOnly:
      return TexturePaintCanvas::COLOR_BLEND_ALPHA_ONLY;
    case ColorBlendType::EraseByAlpha:
      return TexturePaintCanvas::COLOR_BLEND_ERASE_BY_ALPHA;
    default:
      return TexturePaintCanvas::COLOR_BLEND_USE_CONTROL;
  }
}

void SetPaintMainData(Material& material, const Brush& brush, Vec2 uv) {
  const ColorBlendType blend = brush.ColorBlending();
  const bool usesPattern = blend == ColorBlendType::UsePattern || blend == ColorBlendType::NeutralPattern;
  material.Set(paintUVPropertyID, Vec4(uv, 0, 0));
  material.Set(brushTexturePropertyID, brush.BrushTexture());
  material.Set(patternTexturePropertyID, brush.PatternTexture());
  material.Set(usePatternTextureTexturePropertyID, usesPattern ? 1.0f : 0.0f);
  material.Set(alphaMaskPropertyID, brush.AlphaMask());
  material.Set(useAlphaMaskPropertyID, brush.UseAlphaMask() ? 1.0f : 0.0f);
  material.Set(brushScalePropertyID, brush.Scale());
  material.Set(brushRotatePropertyID, brush.RotateAngle());
  material.Set(brushColorPropertyID, brush.Color());
  // The material still carries the keyword of the previous dab, perhaps from another canvas, so it
  // is cleared before the new one is enabled.
  material.DisableKeywords();
  material.EnableKeyword(KeywordOf(blend));
}

std::string WithoutInstanceMark(std::string_view materialName) {
  constexpr std::string_view mark = " (Instance)";
  std::string name(materialName);
  // The search resumes where the mark was cut out, so repeated marks go too: "Ink (Instance)
  // (Instance)" becomes "Ink".
  for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark, at))
    name.erase(at, mark.size());
  return name;
}

}  // namespace

void TexturePaintCanvas::Awake() {
  // With setOnAwake off, nothing is set up until someone calls Initalize or its two halves, and
  // painting finds no paint textures before that.
  if (setOnAwake) AttachToRenderer();
}

void TexturePaintCanvas::Start() {
  if (setOnAwake) CreatePaintTextures();
}

void TexturePaintCanvas::OnDestroy() {
  LogInfo("PaintCanvas has been destroyed.");
  ReleaseRenderTexture();
  // The view sits on an overlay of its own in the scene, not under this object, so the whole
  // overlay is removed here.
  if (debugEraserMainView) debugEraserMainView->Owner().Parent()->Destroy();
}

const MeshOperator* TexturePaintCanvas::MeshOperator() const {
  if (!meshOperator)
    LogError("[TexturePaintCanvas] {} needs a mesh to be painted by position.", Owner().name);
  return meshOperator ? &*meshOperator : nullptr;
}

void TexturePaintCanvas::Initalize() {
  AttachToRenderer();
  CreatePaintTextures();
}

void TexturePaintCanvas::AttachToRenderer() {
  // Raised before the paint sets are read, so a handler can still supply them through
  // SetPaintDatas.
  OnCanvasAttached.Raise(*this);
  renderer_ = Owner().Require<MeshRenderer>();
  for (std::size_t i = 0; i < renderer_->materials.size(); ++i) {
    // A material already chosen for a set is kept. There must be a set for each material, as at()
    // throws std::out_of_range otherwise.
    if (!paintSet.at(i).material) paintSet[i].material = renderer_->materials[i];
  }
  for (PaintSet& set : paintSet) {
    set.mainTexturePropertyID = PropertyId(set.mainTextureName);
    if (!set.material || !set.material->Has(set.mainTexturePropertyID)) continue;
    set.mainTexture = set.material->Get<TexturePtr>(set.mainTexturePropertyID);
  }
  if (renderer_->mesh) {
    // Only painting by position needs this. Painting by texture coordinates works without a mesh.
    meshOperator.emplace(renderer_->mesh);
  } else {
    LogWarning("[TexturePaintCanvas] {} has no mesh.", Owner().name);
  }
}

void TexturePaintCanvas::CreatePaintTextures() {
  OnInitializedStart.Raise(*this);
  SetRenderTexture();
  OnInitializedAfter.Raise(*this);
}

void TexturePaintCanvas::ResetPaint() {
  ReleaseRenderTexture();
  SetRenderTexture();
  OnInitializedAfter.Raise(*this);
}

void TexturePaintCanvas::SetRenderTexture() {
  for (PaintSet& set : paintSet) {
    if (!set.mainTexture) {
      LogWarning("To take advantage of the main texture paint must set main texture to materials.");
      continue;
    }
    // A copy of its own, because mainTexture has to stay unpainted: ResetPaint starts again from
    // it and the eraser takes its colours from it. From the next line on the material yields the
    // copy, so the original must have been read before.
    set.paintMainTexture = std::make_shared<Texture>(*set.mainTexture);
    set.material->Set(set.mainTexturePropertyID, set.paintMainTexture);
  }
}

void TexturePaintCanvas::ReleaseRenderTexture() {
  // PaintDabs passes over a set without a paint texture, so nothing can be painted until
  // SetRenderTexture has run again.
  for (PaintSet& set : paintSet) set.paintMainTexture = nullptr;
}

TexturePaintCanvas::PaintSet* TexturePaintCanvas::FindPaintSet(std::string_view materialName) {
  // Both names lose the mark, so a material and its instance match each other. If several sets
  // match, the first is taken.
  const std::string wanted = WithoutInstanceMark(materialName);
  const auto found = std::ranges::find_if(paintSet, [&](const PaintSet& set) {
    return set.material && WithoutInstanceMark(set.material->name) == wanted;
  });
  return found == paintSet.end() ? nullptr : &*found;
}

TexturePtr TexturePaintCanvas::GetMainTexture(std::string_view materialName) {
  const PaintSet* set = FindPaintSet(materialName);
  return set ? set->mainTexture : nullptr;
}

TexturePtr TexturePaintCanvas::GetPaintMainTexture(std::string_view materialName) {
  const PaintSet* set = FindPaintSet(materialName);
  return set ? set->paintMainTexture : nullptr;
}

void TexturePaintCanvas::SetPaintMainTexture(std::string_view materialName, TexturePtr texture) {
  PaintSet* set = FindPaintSet(materialName);
  if (!set) return LogError("Failed to set texture.");
  // The original in mainTexture is left alone, so erasing still brings that back and not the
  // texture given here.
  set->paintMainTexture = std::move(texture);
  set->material->Set(PropertyId(set->mainTextureName), set->paintMainTexture);
}

std::vector<Vec2> TexturePaintCanvas::InterpolationSteps(Vec2 targetUV, Vec2 previousUV, int count) {
  std::vector<Vec2> points;
  // Starts at 1 because previousUV is left out. From 0 to 1 with a count of 4 the points are 0.25,
  // 0.5, 0.75 and 1; a count of 0 gives none.
  for (int i = 1; i <= count; ++i)
    points.push_back(glm::mix(previousUV, targetUV, static_cast<float>(i) / count));
  return points;
}

bool TexturePaintCanvas::PaintUVDirect(Brush* brush, Vec2 uv, const Selector& selector) {
  return PaintDabs(brush, {&uv, 1}, std::nullopt, selector);
}

bool TexturePaintCanvas::PaintInterpolation(Brush* brush, Vec2 targetUV, Vec2 previousUV, int interpolCount,
                                            std::optional<ColorRun> colors, const Selector& selector) {
  return PaintDabs(brush, InterpolationSteps(targetUV, previousUV, interpolCount), colors, selector);
}

bool TexturePaintCanvas::PaintDabs(Brush* brush, std::span<const Vec2> points, std::optional<ColorRun> colors,
                                   const Selector& selector) {
  if (!brush) {
    LogError("Do not set the brush.");
    return GiveUp();
  }
  std::optional<Brush> copy;
  if (OnPaintStart.HasHandlers()) {
    // The clone lives in `copy`, declared outside this block, because `brush` points to it until
    // the call ends.
    brush = &copy.emplace(brush->Clone());
    OnPaintStart.Raise(*this, *brush);
  }
  Material& material = PaintMainMaterial();
  for (const PaintSet& set : paintSet) {
    // A skipped set is no failure: the call still raises OnPaintEnd and returns true.
    if ((selector && !selector(set)) || !brush->BrushTexture() || !set.paintMainTexture) continue;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Matches the spacing of InterpolationSteps: four dabs take 0.25, 0.5, 0.75 and 1 of the
      // way, so the last has exactly c2 and none has plain c1.
      if (colors) brush->SetColor(Lerp(colors->c1, colors->c2, (i + 1.0f) / points.size()));
      // The eraser is made anew for each dab and set, since its shape is cut from that set's
      // original texture at that very point.
      SetPaintMainData(material, eraseFlag ? EraserBrush(*brush, set, points[i]) : *brush, points[i]);
      // Drawn at once, because the next dab overwrites the settings of the same material.
      material.ApplyTo(*set.paintMainTexture);
    }
  }
  OnPaintEnd.Raise(*this);
  eraseFlag = false;
  return true;
}

bool TexturePaintCanvas::Paint(Brush* brush, Vec3 worldPosition, const Selector& selector) {
  if (!MeshOperator()) return GiveUp();
  if (const auto uv = UVAt(ToMeshSpace(worldPosition))) return PaintUVDirect(brush, *uv, selector);
  LogWarning("Could not get the point on the surface.");
  // A point off the surface is not given up but moved to a nearby place on the mesh.
  return PaintNearestTriangleSurface(brush, worldPosition, selector);
}

bool TexturePaintCanvas::Paint(Brush* brush, const RaycastHit& hit, const Selector& selector) {
  if (!hit.collider) return GiveUp();
  // The hit's texture coordinates are used only with a mesh collider. For other colliders the
  // place is worked out from the hit point, taken at a depth of 0.
  if (dynamic_cast<MeshCollider*>(hit.collider.Get()))
    return PaintUVDirect(brush, hit.textureCoord, selector);
  LogWarning("[TexturePaintCanvas] Painting by ray hit needs a mesh collider.");
  return PaintNearestTriangleSurface(brush, Vec3(hit.point, 0), selector);
}

bool TexturePaintCanvas::PaintNearestTriangleSurface(Brush* brush, Vec3 worldPosition,
                                                     const Selector& selector) {
  if (!MeshOperator()) return GiveUp();
  const auto uv = UVAt(meshOperator->NearestLocalSurfacePoint(ToMeshSpace(worldPosition)));
  return uv ? PaintUVDirect(brush, *uv, selector) : GiveUp();
}

Vec3 TexturePaintCanvas::ToMeshSpace(Vec3 worldPosition) const {
  // The 1 lets the translation of the matrix apply to the point. The fourth component of the
  // result is dropped without a division, which relies on the matrix having no perspective.
  return glm::inverse(renderer_->MeshToWorld()) * Vec4(worldPosition, 1);
}

// The camera looks straight at the world, so it adds nothing to the projection.
std::optional<Vec2> TexturePaintCanvas::UVAt(Vec3 meshPoint) const {
  return meshOperator->LocalPointToUV(meshPoint, renderer_->MeshToWorld());
}

bool TexturePaintCanvas::GiveUp() {
  // Each way out without painting has to lower the flag, or the next ordinary Paint would erase.
  eraseFlag = false;
  return false;
}

bool TexturePaintCanvas::EraseUVDirect(Brush* brush, Vec2 uv, const Selector& selector) {
  // Raised before the call and not passed along, so it also holds when Paint falls back to the
  // nearest surface point.
  eraseFlag = true;
  return PaintUVDirect(brush, uv, selector);
}

bool TexturePaintCanvas::Erase(Brush* brush, Vec3 worldPosition, const Selector& selector) {
  eraseFlag = true;
  return Paint(brush, worldPosition, selector);
}

bool TexturePaintCanvas::Erase(Brush* brush, const RaycastHit& hit, const Selector& selector) {
  eraseFlag = true;
  return Paint(brush, hit, selector);
}

bool TexturePaintCanvas::EraseNearestTriangleSurface(Brush* brush, Vec3 worldPosition,
                                                     const Selector& selector) {
  eraseFlag = true;
  return PaintNearestTriangleSurface(brush, worldPosition, selector);
}

Brush TexturePaintCanvas::EraserBrush(const Brush& brush, const PaintSet& set, Vec2 uv) {
  const auto shape = std::make_shared<Texture>(brush.BrushTexture()->Size());
  if (set.mainTexture) {
    GrabArea::Clip({brush.BrushTexture(), brush.Scale(), set.mainTexture, uv, brush.RotateAngle()}, *shape);
  }
  if (eraserDebug) ShowEraserShape(shape);

  // The clone keeps the scale and angle that were given to Clip, so the piece is laid back where
  // it was cut out.
  Brush eraser = brush.Clone();
  eraser.SetColor(colors::white);
  // The colours to restore are in the shape texture itself, so the brush's own colour, blending
  // and pattern must not affect them.
  eraser.SetColorBlending(ColorBlendType::UseBrush);
  eraser.SetPatternTexture(nullptr);
  eraser.SetBrushTexture(shape);
  return eraser;
}

void TexturePaintCanvas::ShowEraserShape(TexturePtr shape) {
  // The overlay is built on first use; later shapes only replace its texture.
  if (!debugEraserMainView) {
    Object& overlay = Scenes().Current().AddChild("Eraser Debug");
    overlay.Add<Canvas>();
    const Vec2 topLeft(0, 1);
    debugEraserMainView =
        overlay.AddChild("shape", {topLeft, topLeft, topLeft, {}, {100, 100}}).Add<RawImage>();
  }
  debugEraserMainView->texture = std::move(shape);
}

}  // namespace painting
