#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "painting/canvas/paint_history_saver.h"
#include "painting/canvas/texture_paint_canvas.h"

namespace painting {

// A paint layer under line art, with its history, and the masks that keep painting inside the lines.
class CellColoringBoard : public engine::Component {
 public:
  engine::Handle<TexturePaintCanvas> texturePaintCanvas;
  std::string mainTextureName = "_MainTex";
  std::string coverTextureName = "_CoverTex";
  engine::IVec2 boardResolution{2048};
  int historyMaxCount = 5;

  // The picture whose opaque pixels part the cells.
  engine::TexturePtr cellTrackingTexture;
  // What the paint layer starts from, and is reset to.
  engine::TexturePtr boardTexture;
  // The board's one mask, overwritten for every cell that is asked for.
  engine::MaskPtr currentMaskTexture;
  // Empty until the board is initialised.
  engine::Handle<PaintHistorySaver> paintHistorySaver;

  [[nodiscard]] TexturePaintCanvas& currentPaintCanvas() const { return *texturePaintCanvas; }
  [[nodiscard]] engine::MeshRenderer& BoardQuad() const { return *boardQuad; }
  [[nodiscard]] const std::string& MainTextureName() const { return mainTextureName; }
  [[nodiscard]] const std::string& CoverTextureName() const { return coverTextureName; }

  // Without a saved texture the paint layer starts white. Throws std::invalid_argument for a tracking texture
  // that is not square. The tools leave a board alone until it is initialised.
  void InitializeCell(engine::TexturePtr trackingTexture, engine::TexturePtr savedTexture = nullptr);
  [[nodiscard]] bool IsInitialized() const { return static_cast<bool>(paintHistorySaver); }
  // Copies a saved work into the paint layer as the state that cannot be undone. A reset still clears it.
  void Resume(const engine::Texture& savedLayer);

  // The paint layer is another texture after each reset.
  [[nodiscard]] engine::TexturePtr GetMainTexture() const;
  [[nodiscard]] engine::TexturePtr GetCoverTexture() const;
  void SetCoverTexture(engine::TexturePtr texture);

  // Both need a tracking texture. The key of a cell is 0 until its mask has been asked for.
  [[nodiscard]] engine::MaskPtr GetMaskTexture(engine::Vec2 uv);
  [[nodiscard]] int GetCellCacheKey(engine::Vec2 uv) const;
  // Rounds ties to even and does not clamp.
  [[nodiscard]] static engine::IVec2 ConvertCoordToPixel(const engine::Texture& texture, engine::Vec2 uv);

  bool Paint(Brush& brush, engine::Vec2 uv) { return texturePaintCanvas->PaintUVDirect(&brush, uv); }
  bool Paint(Brush& brush, engine::Vec2 targetUV, engine::Vec2 previousUV, int interpolCount,
             std::optional<TexturePaintCanvas::ColorRun> colors = {}) {
    return texturePaintCanvas->PaintInterpolation(&brush, targetUV, previousUV, interpolCount, colors);
  }

  void SaveMainTextureHistory() { paintHistorySaver->Save(GetMainTexture()); }
  void SaveCoverTextureHistory() { paintHistorySaver->Save(GetCoverTexture()); }
  // Keeps the history and the known cells.
  void ResetBoardTexture() { texturePaintCanvas->ResetPaint(); }
  [[nodiscard]] bool IsTargetPaintCanvas(const TexturePaintCanvas* canvas) const {
    return canvas && canvas == texturePaintCanvas.Get();
  }

  void Awake() override;

 protected:
  void SetMainTexture(engine::TexturePtr texture);

 private:
  [[nodiscard]] engine::Material& BoardMaterial() const { return *boardQuad->materials.at(0); }
  [[nodiscard]] engine::IVec2 TrackedPixel(engine::Vec2 uv) const;
  void ForgetCells();
  void RememberCell(const engine::MaskTexture& cell);
  [[nodiscard]] engine::MaskTexture RecallCell(std::uint16_t key) const;

  engine::Handle<engine::MeshRenderer> boardQuad;
  // One key for each pixel of the tracking texture.
  std::vector<std::uint16_t> cellCache;
  std::uint16_t currentCellCacheKey = 1;
};

}  // namespace painting
