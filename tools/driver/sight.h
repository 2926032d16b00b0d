#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// What the driver can tell about the screen.
namespace driver {

// The active objects whose paths end in these names, in tree order.
[[nodiscard]] std::vector<engine::Object*> FindVisible(std::string_view pathEnd);

// What keeps a touch at the object's centre from reaching it; none if it gets there.
[[nodiscard]] std::optional<std::string> Obstacle(const engine::Object& object);

// Scrolls every list around the object until it shows.
void ScrollIntoView(const engine::Object& object);

// The rectangle of the board, if the scene shows one.
[[nodiscard]] std::optional<engine::Rect> BoardRect();

// The centres of the controls that a finger could press now.
[[nodiscard]] std::vector<engine::Vec2> ReachableControls();

// One line for each visible object: its path, its rectangle in pixels from the top left, and its text.
[[nodiscard]] std::string DescribeTree();

}  // namespace driver
