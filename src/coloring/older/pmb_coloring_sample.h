#pragma once

#include <string>

#include "coloring/older/older_coloring_screen.h"

namespace coloring::older {

// The older coloring screen of a catalogue page, which it opens from the SVG text stored in "svgData/".
class PMBColoringSample : public OlderColoringScreen {
 public:
  engine::Handle<content::ImageDataManager> imgDataMgr;
  std::string defaultSVGText;
  // Written as the page's record on save.
  content::older::ObDetailedData detailedContent;

  void Start() override;
  void SaveTexture() override;
  void OnSaveTexture(const engine::Texture& mainTexture, const engine::TexturePtr& coverTexture);

 protected:
  [[nodiscard]] content::ImageDataManager* Carrier() const override { return imgDataMgr.Get(); }
  [[nodiscard]] bool ClicksForEveryPalette() const override { return true; }
  [[nodiscard]] bool WritesChosenSwatchLine() const override { return true; }
};

}  // namespace coloring::older
