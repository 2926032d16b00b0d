#pragma once

namespace scenes {

// Makes every scene known by its name, and every template and material by its path.
void RegisterAll();

}  // namespace scenes
