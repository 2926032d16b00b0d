/*
 * Starts the program through app::Main, which hands the parsed options to a callback that builds
 * the App and runs its engine. An unusable data folder opens a message window with the text from
 * DataFolderNotice.
 */
#include "app/app.h"
#include "app/startup_notice.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
  const auto tellInAWindow = [](const engine::DataFolderError& error, const app::Options& options) {
    const auto notice = app::DataFolderNotice(error, options.engine);
    engine::ShowMessageWindow(notice.title, notice.text);
  };
  return app::Main(
      argc, argv,
      [](const app::Options& options) {
        app::App app(options);
        app.Engine().Run(engine::Translations().AppName(), engine::LoadSprite("Art/app-icon"));
        return 0;
      },
      tellInAWindow);
}
