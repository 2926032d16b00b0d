# Every library is a system package; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer pangocairo librsvg-2.0 spng libturbojpeg zlib libdeflate libavformat libavcodec libavutil
  libswscale libswresample libcurl sqlite3 spdlog x11)
pkg_check_modules(DeviceLibraries REQUIRED IMPORTED_TARGET libsodium gio-2.0)
