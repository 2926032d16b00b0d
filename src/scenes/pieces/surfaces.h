#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "scenes/pieces/places.h"

// The pieces that only show something or hold other pieces.
namespace scenes {

// Makes the object a canvas with the reference resolution of this screen's kind, phone or tablet.
engine::Canvas& MakeCanvas(engine::Object& object, int sortOrder);
// A scene's main canvas, named "Canvas", on a plain ground.
engine::Object& Page(engine::Object& scene, engine::Color ground);
// Dims all that lies below the object and keeps touches and the back key from it.
engine::Modal& MakeBackdrop(engine::Object& object);

engine::Shape& Box(engine::Object& parent, std::string name, const Place& place, engine::Color color,
                   float cornerRadius = 0);
// Gives the object a rounded face with a soft shadow.
engine::Shape& MakeRaised(engine::Object& object, engine::Color color, float cornerRadius);
engine::Object& Card(engine::Object& parent, std::string name, const Place& place,
                     engine::Color color = theme::white);
// A card in the middle that pops up and is as tall as the column of pieces put into it.
engine::Object& Dialog(engine::Object& parent, std::string name, float width = 600);

// A colour as SVG text writes it, "#rrggbb", for pictures drawn at run time.
[[nodiscard]] std::string SvgColor(engine::Color color);

// A picture of the resources, such as "Art/pomberry", at its own proportions.
engine::Image& Art(engine::Object& parent, std::string name, const Place& place, std::string_view path);
// One of the pictures in Icons/, in any colour. The object is named "icon".
engine::Image& Icon(engine::Object& parent, const Place& place, std::string_view icon,
                    engine::Color color = theme::ink);
// A card that frames a texture. The name goes to the picture, whose parent is the card.
engine::RawImage& PictureCard(engine::Object& parent, std::string name, const Place& place);
engine::Object& Spinner(engine::Object& parent, const Place& place, engine::Color color = theme::berry);

struct TextStyle {
  float size = theme::bodySize;
  engine::Color color = theme::ink;
  engine::TextAlign align = engine::TextAlign::Centre;
};

engine::Text& Label(engine::Object& parent, std::string name, const Place& place, std::string text,
                    const TextStyle& style = {});
// Text for a column that stretches its children; it is as tall as it needs to be.
engine::Text& Prose(engine::Object& column, std::string name, std::string text, const TextStyle& style = {});

engine::LinearLayout& MakeRow(engine::Object& object, float spacing);
// The children are as wide as the column and gather at its top.
engine::LinearLayout& MakeColumn(engine::Object& object, float spacing, const engine::Padding& padding = {});
engine::Object& Row(engine::Object& parent, std::string name, const Place& place, float spacing);

// Gives the view its child "content", which is as broad as the view. A layout on it decides its length.
engine::Object& AddScrollContent(engine::ScrollView& view, engine::Axis axis);
engine::ScrollView& Scroller(engine::Object& parent, std::string name, const Place& place, engine::Axis axis);

}  // namespace scenes
