/*
 * Words the notice from the asset folder's translations in the language of the configured locale.
 * It needs only the error and the config, not a running engine, and names the folder unless the
 * cause is that it is in use.
 */
#include "app/startup_notice.h"

#include "engine/storage/locale.h"
#include "engine/storage/translations.h"

namespace app {

using namespace engine;

StartupNotice DataFolderNotice(const DataFolderError& error, const EngineConfig& config) {
  const TranslationTable texts(config.assetFolder / "translations",
                               LocaleFacts::Parse(config.locale).languageCode);
  const bool isInUse = error.cause == DataFolderError::Cause::InUse;
  std::string text = texts.Get(isInUse ? "data_folder_in_use" : "data_folder_unwritable");
  if (!isInUse) text += "\n\n" + error.folder.string();
  return {texts.Get("data_folder_title"), text};
}

}  // namespace app
