#include "framework/app/ob_list_data_manager.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"

namespace framework {

using namespace engine;

namespace {

std::string Key(std::string_view what) {
  return fmt::format("{}_{}_{}", *ObListDataManager::activityName, *ObListDataManager::contentsName, what);
}

void Store(std::string_view key, int value) {
  Preferences().SetInt(key, value);
  Preferences().Save();
}

}  // namespace

int ObListDataManager::nContentsIndex() { return Preferences().GetInt(Key("index")); }

void ObListDataManager::SetContentsIndex(int index) { Store(Key("index"), index); }

bool ObListDataManager::IsGameFirstRun() { return Preferences().GetInt(Key("firstrun")) == 0; }

void ObListDataManager::SetGameFirstRun() { Store(Key("firstrun"), 1); }

std::string ObListDataManager::GetResourceCommonBasePath(std::string_view resourceType) {
  return fmt::format("_common/{}/", resourceType);
}

std::string ObListDataManager::GetActivityResourceCommonBasePath(std::string_view resourceType) {
  return fmt::format("gamescenes/{}/_common/{}/", *activityName, resourceType);
}

std::string ObListDataManager::GetResourcePath(std::string_view resourceType) {
  return fmt::format("gamescenes/{}/{}/", *activityName, resourceType);
}

std::string ObListDataManager::GetResourceContentsPath(std::string_view resourceType) {
  return fmt::format("gamescenes/{}/{}/{}/", *activityName, *contentsName, resourceType);
}

std::string ObListDataManager::GetCommonPopupPath(std::string_view resourceType) {
  return fmt::format("_common/_ui/popup/{}/", resourceType);
}

void ObSceneNavigationContainer::Excute(const std::string& contentsID, int sceneIndex) {
  (*dicContentsIndex)[contentsID] = sceneIndex;
  Store("SceneIndex_" + contentsID, sceneIndex);
}

}  // namespace framework
