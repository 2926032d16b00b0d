/*
 * Assembles painting boards with their tools from nested scene objects. The root clips, a square
 * frame inside it is what zooms, and the board object inside that carries the canvas, material,
 * collider and runner. The tools sit on children of the root beside the frame. The returned sets
 * hold plain references into this tree, so they must not outlive the root.
 */
#include "scenes/pieces/boards.h"

#include <fmt/format.h>

#include <functional>

#include "coloring/tools/textured_brush_modes.h"
#include "engine/application.h"
#include "engine/graphics/svg_image.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "painting/board/svg_cell_coloring_board.h"
#include "painting/modes/bucket_mode.h"
#include "painting/modes/gradient_brush_mode.h"
#include "painting/zoom/zoom_controller.h"
#include "scenes/paint/brushes.h"
#include "scenes/paint/palette.h"

namespace scenes {

using namespace engine;
using namespace painting;

namespace {

// The stored tracking picture is the page's line art from its second opening on, so it must be this fine.
constexpr int pageResolution = 2048;

// So dense that a stroke's edge is straight to a pixel, even when the finest brush is flung across the board.
constexpr BrushModeInterpolSetting evenBand{.weight = 5, .maxCount = 512};
// The spray is broad and has no edge; the mandala draws every dab sixteen times.
constexpr BrushModeInterpolSetting mist{.weight = 2.5f};
constexpr BrushModeInterpolSetting evenLine{.weight = 3, .maxCount = 160};

// `paintedLayer` is the texture property that the tools paint.
template <class Board>
Board& AddBoard(Object& root, std::string paintedLayer) {
  // The clip belongs to the root and not to the frame handed to the zoom controller, so the cut
  // stays at the place's edges however large the board grows.
  root.Add<Clip>();
  Object& frame = root.AddChild("frame");
  frame.Add<SquareFitter>();

  Object& object = frame.AddChild("board", Whole());
  auto& canvas = object.Add<TexturePaintCanvas>();
  canvas.SetPaintDatas({{.mainTextureName = std::move(paintedLayer)}});
  auto& board = object.Add<Board>();
  board.texturePaintCanvas = canvas;

  // Each call makes a material of its own, so a texture set on one board does not appear on
  // another.
  const auto material = std::make_shared<Material>("Board");
  material->Set(PropertyId(board.mainTextureName), std::make_shared<Texture>(IVec2(1), whitePixel));
  material->Set(PropertyId(board.coverTextureName), TexturePtr());
  object.Add<MeshRenderer>().materials = {material};
  object.Add<MeshCollider>();
  object.Add<ZoomController>().canvas = frame;
  return board;
}

template <class Tool>
Tool& AddTool(Object& object, std::string_view sound) {
  auto& tool = object.Add<Tool>();
  tool.soundEffectClip = Resources().Load<const AudioClip>(fmt::format("Sound/Tools/{}", sound));
  return tool;
}

// The common start for every brush. Callers change what differs afterwards, since a scale or
// spacing set earlier would be overwritten here.
template <class Tool>
Tool& AddBrush(Object& object, std::string_view sound, TexturePtr shape) {
  auto& tool = AddTool<Tool>(object, sound);
  tool.brushShape = std::move(shape);
  // Half the width in texture coordinates: 0.025 paints a band 5% of the board wide, about 102
  // pixels on a side of 2048.
  tool.scale = palette::startingBrush;
  tool.interpolSetting = evenBand;
  return tool;
}

void AddSevenTools(Object& list) {
  // The eraser, the brush and the bucket share this one texture, so its pixels are computed once.
  const TexturePtr round = RoundBrush();
  const Color first = palette::colors.front();

  AddBrush<EraserMode>(list, "eraser", round);
  auto& gradient = AddBrush<GradientBrushMode>(list, "gradient", RoundBrush(0.04f));
  gradient.ChangeColor(palette::gradients.front());
  // Glitter has its own palette, whose first entry is colors[16], a pink, and not the red that the
  // other coloured tools start with.
  AddBrush<coloring::GlitterTexturedBrushMode>(list, "glitter",
                                               GrainBrush(Grain::Glitter, palette::glitters.front()));
  AddBrush<coloring::CrayonTexturedBrushMode>(list, "crayon", GrainBrush(Grain::Crayon, first));
  AddBrush<ColoredBrushMode>(list, "brush", round).modeColor = first;

  auto& spray = AddBrush<coloring::SprayTexturedBrushMode>(list, "spray", GrainBrush(Grain::Spray, first));
  spray.interpolSetting = mist;
  // A screen may set the size before the tool's own first frame.
  spray.mode = TexturedMode::Spray;
  spray.SetScale(palette::startingBrush);

  // The bucket takes a fill shape instead of a brush shape, so it skips AddBrush with its size and
  // spacing.
  auto& bucket = AddTool<BucketMode>(list, "bucket");
  bucket.fillShape = round;
  bucket.modeColor = first;

  // The screens start with the gradient tool without asking it for its sound.
  list.Add<AudioSource>().clip = gradient.soundEffectClip;
}

// Replaces the size and spacing that AddBrush chose. The tool gets an audio source on its own
// object, and ChangeAudioClip follows once both the clip and the source are set.
template <class Tool>
Tool& AddMandalaTool(Object& object, std::string_view sound, float scale) {
  auto& tool = AddBrush<Tool>(object, sound, RoundBrush());
  tool.scale = scale;
  tool.interpolSetting = evenLine;
  tool.audioSourceMandaraOnly = object.Add<AudioSource>();
  tool.ChangeAudioClip();
  return tool;
}

// Sets the resolution while the SVG type is still known, then returns the base type so that
// BoardWithTools can treat both kinds alike.
CellColoringBoard& AddSvgBoard(Object& root) {
  auto& board = AddBoard<SVGCellColoringBoard>(root, "_MainTex");
  board.svgSetting.fillAreaTextureResolution = pageResolution;
  return board;
}

}  // namespace

BoardSet BoardWithTools(Object& parent, std::string name, const Place& place, BoardKind kind) {
  Object& root = parent.AddChild(std::move(name), place);
  auto& board = kind == BoardKind::Svg ? AddSvgBoard(root) : AddBoard<CellColoringBoard>(root, "_MainTex");
  Object& modeList = root.AddChild("modeList");
  AddSevenTools(modeList);
  return {root, board, board.Owner().Add<ColoringModeRunner>(), modeList};
}

MandalaSet MandalaWithTools(Object& parent, std::string name, const Place& place) {
  Object& root = parent.AddChild(std::move(name), place);
  auto& board = AddBoard<MandalaDrawingBoard>(root, "_CoverTex");
  board.mandalaBoardTexture = RenderedArt("Art/mandala-guide", 1024);
  // The line is 0.9% of the board wide, a little finer than palette::finestBrush; the eraser is
  // more than five times as broad.
  auto& drawMode = AddMandalaTool<MandalaDrawMode>(root.AddChild("drawMode"), "mandala", 0.0045f);
  drawMode.lineColor = theme::ink;
  auto& eraserMode = AddMandalaTool<MandalaEraserMode>(root.AddChild("eraserMode"), "eraser", 0.025f);
  return {root, board, board.Owner().Add<ColoringModeRunner>(), drawMode, eraserMode};
}

// "Art/mandala-guide" becomes resources/Art/mandala-guide.svg in the asset folder. The path is
// built at once because the view may be gone when the deferred lambda runs; the file is read only
// then, so a wrong name goes unnoticed until first use.
TexturePtr RenderedArt(std::string_view path, int side) {
  const auto file = Application().AssetFolder() / "resources" / fmt::format("{}.svg", path);
  return std::make_shared<Texture>(Texture::Deferred(IVec2(side), [file, side] {
    return SvgImage(ReadFile(file).value()).Render(IVec2(side)).TakePixels();
  }));
}

}  // namespace scenes
