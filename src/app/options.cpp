/*
 * Turns the command line into Options. ParseOptions lets the parser fill plain local values first,
 * then checks them and moves them into the engine's config, so a value that fails a check ends in
 * StartupError and the caller gets no Options. Environment variables only stand in for the data
 * folder and the locale when their options are absent.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <regex>

#include "engine/core/startup_error.h"
#include "engine/storage/files.h"

namespace app {

using namespace engine;

namespace {

// The first of the variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

std::filesystem::path DefaultDataFolder() {
  const std::string dataHome = Environment({"XDG_DATA_HOME"});
  // With XDG_DATA_HOME unset or empty and HOME=/home/a, the result is
  // /home/a/.local/share/pomberry-coloring.
  const std::filesystem::path base = dataHome.empty() ? Environment({"HOME"}) + "/.local/share" : dataHome;
  return base / "pomberry-coloring";
}

IVec2 ParseScreen(const std::string& text) {
  constexpr int smallest = 200;
  constexpr int largest = 4096;
  // The whole text must match, and four digits at most keep std::stoi from overflowing.
  // "1080x1920" passes; "100x1920" matches the pattern, but clamping makes it 200x1920, which
  // differs, so it is refused.
  if (std::smatch sides; std::regex_match(text, sides, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
    const IVec2 size{std::stoi(sides[1]), std::stoi(sides[2])};
    if (size == glm::clamp(size, smallest, largest)) return size;
  }
  throw StartupError(
      fmt::format("--screen: \"{}\" is not WxH with sides from {} to {}", text, smallest, largest));
}

std::string CheckedLocale(const std::string& name) {
  // Accepts "ko", "ko_KR", "ko-KR.UTF-8" and "C", but not "korean", since a language has two or
  // three letters.
  if (std::regex_match(name, std::regex(R"((C|POSIX|[a-z]{2,3}([_-][A-Za-z]{2})?)([.@].*)?)"))) return name;
  throw StartupError(fmt::format("--locale: \"{}\" is not a language and country such as ko_KR", name));
}

std::string ReadSettings(const std::string& path) {
  if (auto text = ReadFile(path)) return std::move(*text);
  throw StartupError(fmt::format("--settings: cannot read {}", path));
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  std::string dataFolder = DefaultDataFolder();
  std::string screen = "1080x1920";
  std::optional<std::string> settingsFile;
  std::optional<std::string> locale;

  CLI::App parser("Pomberry Coloring, a coloring book for children");
  parser.set_version_flag("--version", APP_VERSION);
  parser.add_option("--data-dir", dataFolder, "Where pictures and preferences are kept")
      ->capture_default_str();
  parser.add_option("--settings", settingsFile, "A JSON file laid over the built-in settings");
  parser.add_option("--screen", screen, "The screen that the app sees, as WxH")->capture_default_str();
  parser.add_option("--locale", locale, "Language and country, such as ko_KR");
  parser.add_option("--scene", options.firstScene, "The first scene")->capture_default_str();
  parser.add_flag("--older", options.older, "The older start-up and screens");
  parser.add_option("link", options.deepLink, "A link to open the app with");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success, which derives from ParseError, so its
    // handler has to stand first or they would be reported as errors.
    parser.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw StartupError(error.what());
  }

  if (dataFolder.empty()) throw StartupError("--data-dir: the folder's name is empty");
  // Any stray word lands in the positional link, so a mistyped "older" without its dashes is
  // caught here by its missing colon.
  if (!options.deepLink.empty() && options.deepLink.find(':') == std::string::npos) {
    throw StartupError(fmt::format("\"{}\" is neither an option nor a link", options.deepLink));
  }
  options.engine.dataFolder = std::filesystem::absolute(dataFolder);
  options.engine.screenSize = ParseScreen(screen);
  // Only a locale given as an option is checked. One from the environment is taken as it is, with
  // LC_ALL before LC_MESSAGES before LANG, so an odd LANG does not raise this error.
  options.engine.locale = locale ? CheckedLocale(*locale) : Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
  if (settingsFile) options.engine.settings = ReadSettings(*settingsFile);
  return options;
}

}  // namespace app
