/*
 * Plays standard input against a simulated app, destroys that app, then exits with 1 if any
 * escapes were recorded.
 */
#include <iostream>

#include "app/app.h"
#include "driver/driver.h"
#include "engine/core/guard.h"

int main(int argc, char** argv) {
  return app::Main(argc, argv, [](app::Options options) {
    options.engine.simulated = true;
    {
      app::App app(options);
      driver::Driver(app.Engine(), std::cout).Play(std::cin);
    }
    return engine::TakeEscapes().empty() ? 0 : 1;  // Quitting runs callbacks too.
  });
}
