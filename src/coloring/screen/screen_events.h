#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/routine.h"

// What the coloring, mandala and check screens share.
namespace coloring {

using EventValue = std::variant<std::string, std::int64_t>;

// Sends one of these screens' events, after the debug line "[FB] Event: ..." unless `lined` is false.
void SendScreenEvent(std::string_view event, std::string_view parameter, const EventValue& value,
                     bool lined = true);

// Asks for an interstitial, waits until it has closed or could not show, and loads the main screen in the
// background. The caller keeps a second press from starting a second one.
engine::Routine BackToMainSceneWithADs();

// Whether the content language is Korean; the watermark and the save toast follow it.
[[nodiscard]] bool IsKoreanContent();

}  // namespace coloring
