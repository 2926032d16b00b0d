#pragma once

#include <array>
#include <string_view>

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace screens {

// Builds a screen from two window canvases, the top panel and the body, chosen by the screen's width.
class WindowManager : public engine::Component {
 public:
  // The top panel first, then the body.
  static constexpr std::array phoneCanvases{"Windows/TopPanel_Canvas_Mobile", "Windows/Canvas_Mobile"};
  static constexpr std::array tabletCanvases{"Windows/TopPanel_Canvas_Tablet", "Windows/Canvas_Tablet"};

  [[nodiscard]] static const std::array<const char*, 2>& CanvasesForScreen();

  // Where the canvases go.
  engine::Handle<engine::Object> rootObject;

  // The first that wakes in a run has the app object send its start event once more.
  void Awake() override;
  void Start() override;

  static inline engine::RunState<bool> isAppFirstStart{true};

 private:
  void Place(std::string_view path);
};

}  // namespace screens
