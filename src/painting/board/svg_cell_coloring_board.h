#pragma once

#include <string_view>

#include "painting/board/cell_coloring_board.h"
#include "painting/board/svg_cell_coloring_board_setting.h"

namespace painting {

// The board of a page that arrives as SVG text. Rendering a page is slow, so it is done once, at the paint
// layer's size; the line art on screen, the tracking picture and the line art of a save all come from that.
class SVGCellColoringBoard : public CellColoringBoard {
 public:
  SVGCellColoringBoardSetting svgSetting;
  engine::Handle<engine::Image> coverSpriteRenderer;

  // Returns the cell-tracking picture. Text that is not SVG throws engine::PictureError before anything is
  // built. A page without shapes gets a blank board, and the main screen starts to load.
  engine::TexturePtr InitializeWithSVG(std::string_view svgText, engine::TexturePtr savedTextrue = nullptr);
  [[nodiscard]] bool HasShapes() const { return hasShapes_; }

  // The line art for a save: one sample for each pixel of the paint layer. It is shared, not to be edited.
  [[nodiscard]] engine::TexturePtr RenderLineArt() const;

  // A rendered page at another size, through the settings' material. This is how the tracking picture is
  // made.
  [[nodiscard]] static engine::TexturePtr Resample(const engine::Texture& page, engine::IVec2 size,
                                                   const engine::Material& material);

 private:
  [[nodiscard]] engine::SpritePtr BuildSprite(std::string_view svgText) const;
  engine::Image& CreateSVGCover(engine::SpritePtr buildedSprite);
  [[nodiscard]] engine::TexturePtr CreateCellTrackingTexture(const engine::Sprite& buildedSprite) const;
  [[nodiscard]] engine::TexturePtr RenderSprite(const engine::Sprite& sprite, engine::IVec2 size) const;

  bool hasShapes_ = false;
};

}  // namespace painting
