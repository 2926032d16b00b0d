/*
 * Builders that add a child to a parent, put a component on it and set its look, so that a scene
 * is composed of nested calls. They hand back a reference to the new component or object, through
 * which the caller goes on setting fields or, by Owner(), adds further children. The richer pieces
 * rest on the plainer ones: Dialog on MakeRaised and MakeColumn, PictureCard on Card, Spinner on
 * Icon and Icon on Art.
 */
#include "scenes/pieces/surfaces.h"

#include <fmt/format.h>

#include "engine/storage/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/motion.h"
#include "framework/app/fixed_constant_data.h"

namespace scenes {

using namespace engine;

Canvas& MakeCanvas(Object& object, int sortOrder) {
  auto& canvas = object.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.SetReferenceResolution(framework::ReferenceSize());
  return canvas;
}

// The ground is the main camera's background colour and not a shape on the canvas, so a later call
// changes it for whatever that camera shows.
Object& Page(Object& scene, Color ground) {
  MainCamera().backgroundColor = ground;
  return MakeCanvas(scene.AddChild("Canvas"), theme::layer::page).Owner();
}

Modal& MakeBackdrop(Object& object) {
  object.Add<Shape>().color = theme::dimming;
  return object.Add<Modal>();
}

Shape& Box(Object& parent, std::string name, const Place& place, Color color, float cornerRadius) {
  auto& shape = parent.AddChild(std::move(name), place).Add<Shape>();
  shape.color = color;
  shape.cornerRadius = cornerRadius;
  return shape;
}

Shape& MakeRaised(Object& object, Color color, float cornerRadius) {
  auto& shape = object.Add<Shape>();
  shape.color = color;
  shape.cornerRadius = cornerRadius;
  shape.shadow = theme::shadow;
  shape.shadowOffset = {0, -5};
  shape.shadowSoftness = 9;
  return shape;
}

Object& Card(Object& parent, std::string name, const Place& place, Color color) {
  return MakeRaised(parent.AddChild(std::move(name), place), color, theme::cardRadius).Owner();
}

Object& Dialog(Object& parent, std::string name, float width) {
  // The height of 0 is only a start: the column's fitsContent sets it from the children.
  Object& dialog = parent.AddChild(std::move(name), Centred(width, 0));
  MakeRaised(dialog, theme::cream, 44).raycastTarget = true;
  MakeColumn(dialog, 28, {40, 40, 44, 40}).fitsContent = true;
  dialog.Add<PopIn>();
  return dialog;
}

std::string SvgColor(Color color) {
  // Alpha is dropped. Two digits for each channel keep the text at seven characters: theme::sky
  // gives "#7adeff".
  const Rgba pixel = color.ToPixel();
  return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

Image& Art(Object& parent, std::string name, const Place& place, std::string_view path) {
  auto& image = parent.AddChild(std::move(name), place).Add<Image>();
  image.sprite = LoadSprite(path);
  return image;
}

Image& Icon(Object& parent, const Place& place, std::string_view icon, Color color) {
  Image& image = Art(parent, "icon", place, "Icons/" + std::string(icon));
  image.color = color;
  return image;
}

RawImage& PictureCard(Object& parent, std::string name, const Place& place) {
  constexpr float frame = 12;
  // The card's name is put together first, because the next statement moves the name away.
  Object& card = Card(parent, name + "Card", place);
  auto& picture = card.AddChild(std::move(name), Whole(frame)).Add<RawImage>();
  // The picture lies 12 inside a card whose radius is 32, so a radius of 20 keeps its corners
  // parallel to the card's.
  picture.cornerRadius = theme::cardRadius - frame;
  return picture;
}

Object& Spinner(Object& parent, const Place& place, Color color) {
  return Icon(parent, place, "spinner", color).Owner().Add<Spin>().Owner();
}

Text& Label(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
  auto& label = parent.AddChild(std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.fontSize = style.size;
  label.color = style.color;
  label.align = style.align;
  return label;
}

Text& Prose(Object& column, std::string name, std::string text, const TextStyle& style) {
  // The place stays empty because the column sets the width and the fitter the height.
  Text& prose = Label(column, std::move(name), {}, std::move(text), style);
  prose.Owner().Add<TextHeightFitter>();
  return prose;
}

LinearLayout& MakeRow(Object& object, float spacing) {
  auto& row = object.Add<LinearLayout>();
  row.spacing = spacing;
  return row;
}

LinearLayout& MakeColumn(Object& object, float spacing, const Padding& padding) {
  // MakeRow leaves the axis at its default, so the column must turn it.
  LinearLayout& column = MakeRow(object, spacing);
  column.axis = Axis::Vertical;
  column.padding = padding;
  column.alignment = {0.5f, 0};
  column.stretchesAcross = true;
  return column;
}

Object& Row(Object& parent, std::string name, const Place& place, float spacing) {
  return MakeRow(parent.AddChild(std::move(name), place), spacing).Owner();
}

Object& AddScrollContent(ScrollView& view, Axis axis) {
  // Spans the view's height at its left edge with no width yet. The pivot at the left lets it grow
  // to the right as its layout lengthens it.
  const Place leftStrip{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
  view.axis = axis;
  view.content = view.Owner().AddChild("content", axis == Axis::Vertical ? TopStrip(0) : leftStrip);
  return *view.content;
}

ScrollView& Scroller(Object& parent, std::string name, const Place& place, Axis axis) {
  auto& view = parent.AddChild(std::move(name), place).Add<ScrollView>();
  AddScrollContent(view, axis);
  return view;
}

}  // namespace scenes
