#pragma once

#include <vector>

#include "engine/ui/text.h"

// Small components that adapt widgets to the screen. All act before their first frame unless noted.
namespace framework {

// Gives the canvas on its object the phone's or the tablet's reference resolution, as it wakes.
class ApplyCanvasResolScaler : public engine::Component {
 public:
  void Awake() override;
};

// Sets the size deltas of some objects. If it modifies only one side, the other becomes 0.
class FitRectSizer : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> rects;
  bool modifyHeight = false;
  bool modifyWidth = false;
  int phoneRectHeightSize = 0;
  int tabletRectHeightSize = 0;
  int phoneRectWidthSize = 0;
  int tabletRectWidthSize = 0;

  void Start() override;
};

// Leaves one of two objects active.
class ObjectChanger : public engine::Component {
 public:
  engine::Handle<engine::Object> phoneObj;
  engine::Handle<engine::Object> tabletObj;

  void Start() override;
};

class TextModifier : public engine::Component {
 public:
  engine::Handle<engine::Text> text;
  int phoneTextSize = 0;
  int tabletTextSize = 0;

  void Start() override;
};

// Anchors its object to the part of the screen that no notch covers.
class FitToSafeAreaScreen : public engine::Component {
 public:
  void Refresh();
  void ApplySafeArea(const engine::Rect& area);

  void Start() override { Refresh(); }

 private:
  engine::Rect LastSafeArea;
};

// Every frame, makes another object as tall as its own and `LRPadding` narrower on each side than its
// anchors.
class ChangeAccordingOther : public engine::Component {
 public:
  int LRPadding = 0;
  engine::Handle<engine::Object> targetRect;

  void Update() override;
};

// Insets a popup's list and makes it as tall as it was wide.
class PopupSizeController : public engine::Component {
 public:
  engine::Handle<engine::Object> parentPanelRect;
  engine::Handle<engine::Object> scrollViewRect;

  void Start() override;
};

// The unfolded foldable phone, for which some screens have places of their own.
[[nodiscard]] bool IsFoldableScreen();

class Relocator : public engine::Component {
 public:
  enum class Kind { RaiseOnFoldable, ScaleOnFoldable, RaiseAboveBanner };

  Kind relocateEvent = Kind::RaiseOnFoldable;
  int paddingSize = 0;

  void Start() override;

 private:
  void Raise(float distance);
};

// Fills its child "underline" with as many underscores as match the text on its own object.
class CustomTextUnderline : public engine::Component {
 public:
  void CreateUnderLine(engine::Text& line) const;

  void Awake() override;
  void Start() override { CreateUnderLine(*linkText); }

 private:
  engine::Handle<engine::Text> linkText;
};

// Only holds its two values.
class SetChildObject : public engine::Component {
 public:
  engine::Handle<engine::Object> locatedChildObj;
  int index = 0;
};

// Leaves full-screen mode.
class AspectRatioMatchSize : public engine::Component {
 public:
  void Start() override;
};

}  // namespace framework
