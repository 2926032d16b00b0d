#include "app/app.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"

int main(int argc, char** argv) {
  return app::Main(argc, argv, [](const app::Options& options) {
    app::App app(options);
    app.Engine().Run(engine::Translations().AppName(), engine::LoadSprite("Art/app-icon"));
    return 0;
  });
}
