/*
 * Builds a canvas on the loading layer with a veil, a spinner and a picture, and hands the veil to
 * the manager as its overlay.
 */
#include "scenes/pieces/loading_overlay.h"

#include "engine/ui/motion.h"
#include "scenes/pieces/surfaces.h"

namespace scenes {

using namespace engine;

framework::LoadingScreenManager& LoadingOverlay(Object& scene) {
  Object& canvas = scene.AddChild("LoadingCanvas");
  auto& manager = canvas.Add<framework::LoadingScreenManager>();
  manager.mainCanvasScaler = MakeCanvas(canvas, theme::layer::loading);

  Object& veil = Box(canvas, "loading", Whole(), theme::cream.WithAlpha(0.8f)).Owner();
  veil.Add<Modal>();
  veil.Add<PopIn>().fromScale = 1;
  // The veil starts hidden, so the scene is open to touches until the overlay is activated.
  veil.SetActive(false);
  Object& disc = MakeRaised(veil.AddChild("disc", Centred(220, 220)), theme::white, theme::round).Owner();
  Spinner(disc, Whole(6));
  Art(disc, "pomberry", Centred(110, 110), "Art/pomberry");
  manager.overlay = veil;
  return manager;
}

}  // namespace scenes
