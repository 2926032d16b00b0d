#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/storage/resources.h"

namespace framework::SimplePopup {

struct SimplePopupButton {
  void Create();
  void Destroy();

  std::string text;
  engine::Color textColor;
  engine::Color backgroundColor;
  engine::Handle<engine::Object> parentTransform;
  std::shared_ptr<const engine::Template> buttonTemplate;
  std::function<void()> onClickEvent;
  engine::Handle<engine::Object> buttonObject;
};

// A modal message with a row of buttons that fades in and out. Call CreatePopup, then AddButton for each
// button, then ShowPopup.
class SimplePopupManager : public engine::Component {
 public:
  // A root with a CanvasGroup and a Graphic. Its first child is the panel, a Graphic that takes the buttons;
  // the first child of the panel's first child is the Text.
  static constexpr auto canvasPath = "SimplePopupResources/Canvas";
  // A Graphic with a Button. Its first child, if any, is the Text.
  static constexpr auto buttonPath = "SimplePopupResources/Button";

  // The one that woke last.
  [[nodiscard]] static engine::Handle<SimplePopupManager> Instance() { return _instance; }

  void CreatePopup(std::string message, engine::Color messageColor = engine::colors::white,
                   engine::Color backgroundColor = engine::colors::black);
  // A press runs the action and then hides the popup.
  void AddButton(std::string buttonText, std::function<void()> onClickEvent);
  void AddButton(std::string buttonText, engine::Color buttonTextColor, engine::Color buttonBackgroundColor,
                 std::function<void()> onClickEvent);
  void ShowPopup();
  void HidePopup();

  void Awake() override { _instance = this; }

 private:
  void BuildCanvas();
  void SetBlocking(bool blocking);
  void Fade(engine::Routine fade);
  engine::Routine FadeIn();
  engine::Routine FadeOut();

  static inline engine::Handle<SimplePopupManager> _instance;

  engine::Handle<engine::Object> _canvas;
  std::shared_ptr<const engine::Template> _buttonTemplate;
  std::string _message;
  engine::Color _messageColor;
  engine::Color _backgroundColor;
  std::vector<SimplePopupButton> buttons;
};

// Two ready-made popups for a scene to bind to buttons.
class SimplePopupExample : public engine::Component {
 public:
  void onDefaultPopup();
  void onCustomPopup();
};

}  // namespace framework::SimplePopup
