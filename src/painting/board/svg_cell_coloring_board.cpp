/*
 * Turns SVG text into a board. The text is drawn once into a sprite, which becomes the cover image
 * and is also reduced, through the settings' material, to the picture that starts the cells. The
 * cover keeps the sprite, so RenderLineArt can make a picture of another size later, but only
 * after InitializeWithSVG has run.
 */
#include "painting/board/svg_cell_coloring_board.h"

#include "engine/graphics/outside_svg.h"
#include "engine/graphics/sampler.h"
#include "engine/scene/scene_manager.h"
#include "framework/app/coloring_parameters.h"

namespace painting {

using namespace engine;

TexturePtr SVGCellColoringBoard::InitializeWithSVG(std::string_view svgText, TexturePtr savedTextrue) {
  const SpritePtr sprite = BuildSprite(svgText);
  // A single pixel with an alpha above zero counts as a shape.
  hasShapes_ = std::ranges::any_of(sprite->TextureFor(boardResolution)->Pixels(), &Rgba::a);
  if (!hasShapes_) Scenes().LoadAsync(framework::ColoringParameters::MainScene);
  // The cover gets its own pointer to the sprite, which is still needed for the tracking picture.
  CreateSVGCover(sprite);
  InitializeCell(CreateCellTrackingTexture(*sprite), std::move(savedTextrue));
  return cellTrackingTexture;
}

TexturePtr SVGCellColoringBoard::RenderLineArt() const {
  const IVec2 size = GetMainTexture()->Size();
  // With a 512 tracking picture and a 512 by 512 main texture the existing picture is handed out;
  // at other sizes a new one is rendered.
  return cellTrackingTexture->Size() == size ? cellTrackingTexture
                                             : RenderSprite(*coverSpriteRenderer->sprite, size);
}

SpritePtr SVGCellColoringBoard::BuildSprite(std::string_view svgText) const {
  return MakeSprite(std::make_shared<Texture>(DrawOutsideSvg(svgText, boardResolution)));
}

Image& SVGCellColoringBoard::CreateSVGCover(SpritePtr buildedSprite) {
  // A child is drawn over its parent.
  coverSpriteRenderer =
      Owner().AddChild("Cover Sprite", {.anchorMin = {0, 0}, .anchorMax = {1, 1}}).Add<Image>();
  coverSpriteRenderer->sprite = std::move(buildedSprite);
  return *coverSpriteRenderer;
}

TexturePtr SVGCellColoringBoard::CreateCellTrackingTexture(const Sprite& buildedSprite) const {
  return RenderSprite(buildedSprite, IVec2(svgSetting.fillAreaTextureResolution));
}

TexturePtr SVGCellColoringBoard::RenderSprite(const Sprite& sprite, IVec2 size) const {
  return Resample(*sprite.TextureFor(size), size, *svgSetting.GetTextureMaterial());
}

TexturePtr SVGCellColoringBoard::Resample(const Texture& page, IVec2 size, const Material& material) {
  auto picture = std::make_shared<Texture>(size);
  // The material works in place, so it is given the resized copy and the page stays as it was.
  Blit(page, *picture);
  material.ApplyTo(*picture);
  return picture;
}

}  // namespace painting
