/*
 * Sets up the coloring screens and saves their results. Start gives the board its page, then
 * InitializeSample collects the tools, starts the first one and sets the color. Saving builds
 * three pictures from the painted texture and a cover, which for an SVG page is its rendered line
 * art.
 */
#include "painting/demo/sample_cell_coloring.h"

#include "painting/board/svg_cell_coloring_board.h"
#include "painting/canvas/texture_utils.h"
#include "painting/saver/texture_data_container.h"
#include "painting/saver/texture_saver.h"

namespace painting {

using namespace engine;

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr std::string_view fileName = "Image-";

}  // namespace

void SampleCellColoring::Start() {
  const TexturePtr handedOver = TextureDataContainer::GetTempTexture();
  const TexturePtr picture = handedOver ? handedOver : cellTrackingTexture;
  const int side = cellTrackingTextureResolution;
  // The cells come from a square copy of the page, while the cover keeps the page's own size.
  board->InitializeCell(TextureUtils::ScaleTexture(*picture, side, side));
  board->SetCoverTexture(picture);
  InitializeSample();
}

void SampleCellColoring::InitializeSample() {
  const auto tools = modeListParent->GetAll<ColoringModeBase>();
  // The tools must be collected before SetColor, which passes the color on to this list.
  modes.assign(tools.begin(), tools.end());
  InitToolButtons();
  InitColorButtons();
  InitHistory();
  SetColor(red);
}

void SampleCellColoring::InitToolButtons() {
  modeSwitcher->RunMode(*modeTest);
  toolBtn->onClick.Subscribe(*this, [this] { toolBtn->interactable = true; });
}

void SampleCellColoring::InitColorButtons() {
  SetColor(red);
  colorPaletteBtn->onClick.Subscribe(*this, [this] { colorPaletteBtn->interactable = true; });
}

void SampleCellColoring::InitHistory() {
  // The handler is virtual, so a subclass's override is the one called.
  board->paintHistorySaver->onHistoryChanged.Subscribe(*this, &SampleCellColoring::SetHistoryButtonState);
}

void SampleCellColoring::InitScaleSlider() {
  // The preview stays hidden until the slider first moves.
  brushPreview->SetEnabled(false);
  scaleSlider->onValueChanged.Subscribe(*this, [this](float value) {
    SetScale(value);
    brushPreview->SetEnabled(true);
    brushPreview->Owner().transform.scale = Vec2(value);
  });
}

void SampleCellColoring::OnSaveTexture(const Texture& mainTexture, const TexturePtr& coverTexture) const {
  // Merging draws into its destination, so it works on a copy and leaves the board's painting as
  // it is.
  Texture picture = mainTexture;
  TextureUtils::MergeTexture(picture, coverTexture);
  // Taken between the two merges, so the thumbnail shows the cover but not the watermark. The last
  // save below takes the bare painting, with neither.
  const TexturePtr thumbnail = TextureUtils::ScaleTexture(picture, thumbnailResolution, thumbnailResolution);
  TextureUtils::MergeTexture(picture, waterMarkTexture);

  TextureSaver::SaveRenderTexture(picture, fileName, TextureSaver::exportPrefix);
  TextureSaver::SaveTexture(*thumbnail, fileName, TextureSaver::thumbnailPrefix);
  TextureSaver::SaveRenderTexture(mainTexture, fileName, TextureSaver::savedPrefix);
}

void SampleSVGCellColoring::Start() {
  // The cast to a reference throws std::bad_cast if the scene holds another kind of board.
  dynamic_cast<SVGCellColoringBoard&>(*board).InitializeWithSVG(svgString->value_or(defaultSVGText));
  InitializeSample();
}

void SampleSVGCellColoring::SaveTexture() {
  OnSaveTexture(*board->GetMainTexture(), dynamic_cast<SVGCellColoringBoard&>(*board).RenderLineArt());
}

}  // namespace painting
