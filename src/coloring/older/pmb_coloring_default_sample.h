#pragma once

#include "coloring/older/older_coloring_screen.h"

namespace coloring::older {

// The older coloring screen of a saved mandala: its line art, handed over or stored as "Line-", recolored on
// a picture board. The carrier's `mandalaReset` asks for a blank paint layer. The brush-size circle is
// `scaleCircle`.
class PMBColoringDefaultSample : public OlderColoringScreen {
 public:
  engine::Handle<content::ImageDataManager> paintingDataMgr;

  void Start() override;
  void SaveTexture() override;
  void OnSaveTexture(const engine::Texture& mainTexture, const engine::TexturePtr& coverTexture);

 protected:
  [[nodiscard]] content::ImageDataManager* Carrier() const override { return paintingDataMgr.Get(); }
  [[nodiscard]] bool ClicksForEveryPalette() const override { return false; }
  // It writes none.
  [[nodiscard]] bool WritesLineFor(std::string_view /*event*/) const override { return false; }
};

}  // namespace coloring::older
