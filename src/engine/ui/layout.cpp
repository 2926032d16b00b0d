/*
 * Runs all enabled layouts in repeated rounds until one round changes nothing or the limit is
 * reached. Each layout reads current sizes and writes transforms through shared helpers, which
 * note real changes in a flag that the loop reads and clears. A layout must therefore come to the
 * same result when run again on unchanged input.
 */
#include "engine/ui/layout.h"

#include <cmath>

#include "engine/ui/roster.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Widths flow down the tree and heights up, so nested layouts need a few rounds to agree.
constexpr int maxRounds = 8;

auto ArrangedChildren(const Object& object) {
  const auto takesPart = [](const Object& child) { return child.IsActive() && !child.Get<IgnoresLayout>(); };
  return object.Children() | std::views::filter(takesPart);
}

}  // namespace

void Layout::ArrangeAll() {
  const auto layouts = Roster<Layout>::Members();
  for (int round = 0; round < maxRounds; ++round) {
    bool settled = true;
    for (Layout* layout : layouts) {
      Guarded([layout] { layout->Arrange(); });
      if (std::exchange(layout->changed_, false)) settled = false;
    }
    if (settled) return;
  }
}

void Layout::OnEnable() { Roster<Layout>::Join(*this); }

// Anchors the child to the parent's top left corner, where y points up. Corner (10, 20), size
// (100, 50) and a central pivot give the position (60, -45).
void Layout::Place(Object& child, Vec2 corner, Vec2 size) {
  RectTransform placed = child.transform;
  placed.anchorMin = placed.anchorMax = {0, 1};
  placed.sizeDelta = size;
  placed.position = Vec2(corner.x, -corner.y - size.y) + size * placed.pivot;
  Set(child.transform, placed);
}

void Layout::Resize(int axis, float length) {
  constexpr float negligible = 0.01f;
  // The difference is added to sizeDelta, which need not equal the size when the anchors are
  // apart. Tiny differences are dropped so that rounding can't keep the rounds going.
  const float growth = length - Owner().Size()[axis];
  if (std::abs(growth) < negligible) return;
  Owner().transform.sizeDelta[axis] += growth;
  changed_ = true;
}

void Layout::Set(RectTransform& transform, const RectTransform& value) {
  if (std::exchange(transform, value) != value) changed_ = true;
}

void LinearLayout::Arrange() {
  const int along = static_cast<int>(axis);
  const int across = 1 - along;
  float count = 0;
  float needed = 0;
  for (const Object& child : ArrangedChildren(Owner())) {
    if (count++ > 0) needed += spacing;
    // The filler's own length is left out, as it is set from what remains.
    if (&child != filler.Get()) needed += child.transform.sizeDelta[along];
  }
  // Must come before the room is measured below, which reads the new size.
  if (fitsContent) Resize(along, needed + padding.Total()[along]);

  const Vec2 start{padding.left, padding.top};
  const Vec2 room = Owner().Size() - padding.Total();
  const float spare = room[along] - needed;
  // With 60 to spare and three children each share is 20: 10 before the first, 20 more between
  // neighbours, 10 after the last.
  const float share = spreads && count > 0 ? spare / count : 0;
  float next = start[along] + share / 2 + (filler || spreads ? 0 : spare * alignment[along]);
  for (Object& child : ArrangedChildren(Owner())) {
    Vec2 size = child.transform.sizeDelta;
    if (&child == filler.Get()) size[along] = std::max(spare, 0.0f);
    if (stretchesAcross) size[across] = room[across];
    Vec2 corner = start + (room - size) * alignment;
    corner[along] = next;
    Place(child, corner, size);
    next += size[along] + spacing + share;
  }
}

void GridLayout::Arrange() {
  const Vec2 pitch = cellSize + spacing;
  const float room = Owner().Size().x - padding.Total().x;
  // The last cell needs no spacing after it, hence the one added to the room: cells of 100 with
  // spacing 10 in a room of 320 give 330 / 110 = 3.
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room + spacing.x) / pitch.x));
  const Vec2 start{padding.left + (room + spacing.x - static_cast<float>(perRow) * pitch.x) / 2, padding.top};
  int count = 0;
  for (Object& child : ArrangedChildren(Owner())) {
    Place(child, start + pitch * Vec2(count % perRow, count / perRow), cellSize);
    ++count;
  }
  // Rounds up: 7 children at 3 per row take 3 rows. With no children the max below keeps the
  // spacing from making the height negative.
  const int rows = (count + perRow - 1) / perRow;
  Resize(1, padding.Total().y + std::max(0.0f, static_cast<float>(rows) * pitch.y - spacing.y));
}

void TextHeightFitter::Arrange() { Resize(1, Owner().Require<Text>().PreferredHeight()); }

void SquareFitter::Arrange() {
  const Vec2 room = Owner().Parent()->Size();
  for (const int axis : {0, 1}) Resize(axis, std::min(room.x, room.y));
}

}  // namespace engine
