#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/run_state.h"

namespace framework {

struct ContentsNames {
  static constexpr auto BUBBLETAP = "bubbletap";
  static constexpr auto COLORING = "coloring";
  static constexpr auto CARDFLIP = "cardflip";
  static constexpr auto MUSICTAP = "musictap";
  static constexpr auto RUNNING = "running";
  static constexpr auto BREAD = "bread";
};

struct ActivityNames {
  static constexpr auto MAIN = "mainscene";
  static constexpr auto GAMES = "games";
  static constexpr auto VIDEO = "video";
  static constexpr auto CAMERA = "camera";
};

struct ResourceTypes {
  static constexpr auto IMAGES = "images";
  static constexpr auto SOUND = "sounds";
  static constexpr auto TEMPLATES = "prefabs";
};

// The current activity and contents, what is stored for that pair, and where its resources lie.
class ObListDataManager {
 public:
  static inline engine::RunState<std::string> activityName;
  static inline engine::RunState<std::string> contentsName;

  // The remembered position in the activity's list.
  [[nodiscard]] static int nContentsIndex();
  static void SetContentsIndex(int index);

  [[nodiscard]] static bool IsGameFirstRun();
  static void SetGameFirstRun();

  [[nodiscard]] static std::string GetResourceCommonBasePath(std::string_view resourceType);
  [[nodiscard]] static std::string GetActivityResourceCommonBasePath(std::string_view resourceType);
  [[nodiscard]] static std::string GetResourcePath(std::string_view resourceType);
  [[nodiscard]] static std::string GetResourceContentsPath(std::string_view resourceType);
  [[nodiscard]] static std::string GetCommonPopupPath(std::string_view resourceType);
};

// Which scene each contents belongs to.
struct ObSceneNavigationContainer {
  static inline engine::RunState<std::map<std::string, int>> dicContentsIndex;

  // Also stores the index.
  static void Excute(const std::string& contentsID, int sceneIndex);
};

}  // namespace framework
