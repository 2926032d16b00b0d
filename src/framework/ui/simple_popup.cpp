/*
 * Runs a modal popup on a canvas that is built on first use and then reused. CreatePopup clears
 * the old buttons and stores the message, AddButton only records a button, and ShowPopup creates
 * the objects and fades the canvas in. A button press runs its action and fades the canvas out.
 * The canvas group's alpha, its interactable flag and the raycast blocking together decide what
 * the user sees and can press.
 */
#include "framework/ui/simple_popup.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace framework::SimplePopup {

using namespace engine;

namespace {

constexpr float fadeSeconds = 0.5f;

void Write(const Object& object, std::string text, Color color) {
  auto& label = object.Require<Text>();
  label.text = std::move(text);
  label.color = color;
}

// Steps by each frame's share of the fade: with frames of 0.125 s, the share is 0.25, 0.5 and
// 0.75, and then the loop ends. The last line sets the exact end value, which the loop never
// reaches.
Routine Ramp(Handle<CanvasGroup> group, float from, float to) {
  for (float share = Time().Delta() / fadeSeconds; share < 1; share += Time().Delta() / fadeSeconds) {
    group->alpha = std::lerp(from, to, share);
    co_await NextFrame();
  }
  group->alpha = to;
}

std::function<void()> Logging(std::string line) {
  return [line = std::move(line)] { LogInfo("{}", line); };
}

}  // namespace

void SimplePopupButton::Create() {
  // Showing the same popup again would otherwise leave a second copy of each button in the row.
  Destroy();
  buttonObject = buttonTemplate->Instantiate(*parentTransform);
  buttonObject->Require<Button>().onClick.Subscribe(*buttonObject, onClickEvent);
  buttonObject->Require<Graphic>().color = backgroundColor;
  if (buttonObject->ChildCount() > 0) Write(buttonObject->Child(0), text, textColor);
}

void SimplePopupButton::Destroy() {
  if (!buttonObject) return;
  // It lingers to the end of the frame, and must not take a place in the row meanwhile.
  buttonObject->SetActive(false);
  buttonObject->Destroy();
}

void SimplePopupManager::CreatePopup(std::string message, Color messageColor, Color backgroundColor) {
  // AddButton and ShowPopup use the canvas without a test, so this call has to come before them.
  if (!_canvas) BuildCanvas();
  // The vector holds only handles, so the objects must be destroyed before it is cleared.
  for (SimplePopupButton& button : buttons) button.Destroy();
  buttons.clear();
  _message = std::move(message);
  _messageColor = messageColor;
  _backgroundColor = backgroundColor;
}

void SimplePopupManager::AddButton(std::string buttonText, std::function<void()> onClickEvent) {
  AddButton(std::move(buttonText), colors::black, colors::white, std::move(onClickEvent));
}

void SimplePopupManager::AddButton(std::string buttonText, Color buttonTextColor, Color buttonBackgroundColor,
                                   std::function<void()> onClickEvent) {
  // Stores the description only; the button appears in the panel when ShowPopup calls Create.
  buttons.push_back({.text = std::move(buttonText),
                     .textColor = buttonTextColor,
                     .backgroundColor = buttonBackgroundColor,
                     .parentTransform = _canvas->Child(0),
                     .buttonTemplate = _buttonTemplate,
                     .onClickEvent = [self = Handle(this), action = std::move(onClickEvent)] {
                       // A button without an action simply closes the popup.
                       if (action) Guarded(action);
                       self->HidePopup();
                     }});
}

void SimplePopupManager::ShowPopup() {
  for (SimplePopupButton& button : buttons) button.Create();
  const Object& panel = _canvas->Child(0);
  Write(panel.Child(0).Child(0), _message, _messageColor);
  panel.Require<Graphic>().color = _backgroundColor;
  Fade(FadeIn());
}

void SimplePopupManager::HidePopup() {
  // Before the first CreatePopup there is no canvas, and hiding does nothing.
  if (_canvas) Fade(FadeOut());
}

void SimplePopupManager::BuildCanvas() {
  _canvas = Resources().Instantiate(canvasPath, Scenes().Current());
  _buttonTemplate = Resources().Load<const Template>(buttonPath);
  auto& group = _canvas->Require<CanvasGroup>();
  // Starts invisible and lets touches through, so that building the canvas changes nothing for the
  // user until ShowPopup.
  group.alpha = 0;
  group.interactable = false;
  SetBlocking(false);
}

void SimplePopupManager::SetBlocking(bool blocking) {
  _canvas->Require<Graphic>().raycastTarget = blocking;
  _canvas->Require<CanvasGroup>().blocksRaycasts = blocking;
}

// Two fades at once would pull against each other.
void SimplePopupManager::Fade(Routine fade) {
  StopAllRoutines();
  // Buttons are dead during a fade in either direction, and only a finished FadeIn revives them. A
  // second press during the fade-out therefore does not run an action again.
  _canvas->Require<CanvasGroup>().interactable = false;
  StartRoutine(std::move(fade));
}

Routine SimplePopupManager::FadeIn() {
  const Handle<CanvasGroup> group = _canvas->Require<CanvasGroup>();
  // Blocks before the first visible step, so that touches do not reach the scene behind a popup
  // that is still appearing.
  SetBlocking(true);
  co_await Ramp(group, 0, 1);
  group->interactable = true;
}

Routine SimplePopupManager::FadeOut() {
  co_await Ramp(_canvas->Require<CanvasGroup>(), 1, 0);
  // Released only after the fade, so the scene stays covered as long as the popup can be seen.
  SetBlocking(false);
}

void SimplePopupExample::onDefaultPopup() {
  SimplePopupManager& popup = *SimplePopupManager::Instance();
  // Uses the default colours: a white message on black, and buttons with black text on white.
  popup.CreatePopup("Lorem ipsum dolor sit amet, consectetur adipiscing elit.");
  for (const std::string word : {"Lorem", "ipsum", "dolor"})
    popup.AddButton(word, Logging("on click to " + word));
  popup.ShowPopup();
}

void SimplePopupExample::onCustomPopup() {
  SimplePopupManager& popup = *SimplePopupManager::Instance();
  popup.CreatePopup("Are you sure you want to quit?", colors::white, colors::black);
  popup.AddButton("Yes", colors::white, Color::Of({64, 208, 116, 255}), Logging("on click to yes"));
  popup.AddButton("No", colors::white, Color::Of({208, 64, 64, 255}), Logging("on click to no"));
  popup.AddButton("Maybe", colors::white, Color::Of({208, 189, 64, 255}), Logging("on click to maybe"));
  popup.ShowPopup();
}

}  // namespace framework::SimplePopup
