/*
 * Measures, fits and renders text, and keeps the results in mutable members beside the input they
 * were made from. Draw runs the typesetter again only when the wanted Look differs from the last
 * one, and the preferred sizes are kept in the same way for the last paragraph measured.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float margin = 4;
constexpr float shrinkStep = 0.94f;
constexpr float smallestShare = 0.5f;

bool Fits(const ParagraphExtent& extent, Vec2 room) {
  constexpr float slack = 0.5f;
  // A single line passes whatever its height, so only its width or a split word can make it
  // shrink.
  return !extent.splitsWord && extent.size.x <= room.x + slack &&
         (extent.lines == 1 || extent.size.y <= room.y + slack);
}

}  // namespace

float Text::PreferredWidth() const { return Measured(ParagraphAt(0)).x; }

float Text::PreferredHeight() const { return Measured(ParagraphAt(Owner().Size().x)).y; }

Vec2 Text::Measured(const Paragraph& paragraph) const {
  if (paragraph != measured_) {
    measuredSize_ = Measure(paragraph).size;
    measured_ = paragraph;
  }
  return measuredSize_;
}

void Text::Draw(const Placement& placement, DrawList& list) const {
  if (text.empty()) return;
  const Rect& rect = placement.rect;
  // Opacity is left out of the look and goes into the patch below, so a fade does not render the
  // text again.
  const Look look{ParagraphAt(rect.Width()), rect.Size(), color.WithAlpha(1), placement.Density()};
  if (look != rendered_) Render(look);

  const Vec2 side{static_cast<float>(align) / 2, 0.5f};
  const Vec2 topLeft = rect.At(side) + renderedSize_ * Vec2(-side.x, side.y) + Vec2(-margin, margin);
  const Vec2 size = Vec2(picture_->Size()) / look.density;
  Patch& patch = list.patches.emplace_back(placement.Fill(colors::white.WithAlpha(color.a), picture_));
  patch.rect = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

void Text::Render(const Look& look) const {
  Paragraph paragraph = look.paragraph;
  ParagraphExtent extent = Measure(paragraph);
  // The size is tested before each step, so it can end just under the smallest share: 28 shrinks
  // to 13.3 at the least. Text that still does not fit is rendered at that size.
  while (!Fits(extent, look.room) && paragraph.fontSize > fontSize * smallestShare) {
    paragraph.fontSize *= shrinkStep;
    extent = Measure(paragraph);
  }
  picture_ = std::make_shared<Texture>(Typeset(paragraph, look.color, margin, look.density));
  renderedSize_ = extent.size;
  // Keeps the look that was asked for, not the shrunken paragraph, or Draw would find a difference
  // in each frame.
  rendered_ = look;
}

}  // namespace engine
