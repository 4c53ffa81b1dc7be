/*
 * Builds the settings of a Game from a JSON file and the command line, then runs its engine. The
 * file, or the defaults when there is none, comes first; each flag that was given then overwrites
 * its field, so flags must be applied after the read. A std::exception that escapes any step is
 * logged and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/core/log.h"

namespace {

std::filesystem::path UserDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return std::filesystem::path(folder);
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace orbit;

  std::filesystem::path settingsFile, data = UserDataFolder() / "reel-orbit";
  std::string entry, serverType, storePage, platform, scene;
  std::vector<int> size;
  bool cheats = false;
  CLI::App app("Reel Orbit. Flags override the settings file.", "reel-orbit");
  app.add_option("--settings", settingsFile, "JSON settings file (default: settings.json in the data folder)");
  app.add_option("--data", data, "Folder for the stored settings and the caches")->capture_default_str();
  app.add_option("--entry", entry, "Address of the entry endpoint, whatever the server type");
  app.add_option("--server-type", serverType)->check(CLI::IsMember({"DEV", "QA", "SUBMISSION", "LIVE"}));
  app.add_option("--store-page", storePage, "Address that a forced update opens");
  app.add_option("--platform", platform, "Phone to behave as")->check(CLI::IsMember({"android", "iphone"}));
  app.add_option("--scene", scene, "Scene to start in")->check(CLI::IsMember({"EntryScene", "TempScene"}));
  app.add_option("--size", size, "Window size in pixels, WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(64, 8192));
  app.add_flag("--cheats", cheats, "Show the developer overlay");
  // Returns from main on --help or a rejected argument, before any settings are read.
  CLI11_PARSE(app, argc, argv);

  // --data also moves the place where the default settings file is looked for; --settings skips
  // that search.
  if (settingsFile.empty() && exists(data / "settings.json")) settingsFile = data / "settings.json";
  Settings settings = settingsFile.empty() ? Settings() : Settings::Read(settingsFile);
  if (!entry.empty()) settings.DevelopmentEntry = settings.LiveEntry = entry;
  if (!serverType.empty()) settings.ServerType = ToObject<ServerType>(Json(serverType), "");
  if (!storePage.empty()) settings.StorePage = storePage;
  if (!platform.empty()) settings.Platform = ToObject<DevicePlatform>(Json(platform), "");
  if (!scene.empty()) settings.StartScene = scene;
  // The flag can switch cheats on but not off: a true from the file stays.
  settings.HasCheats |= cheats;

  // The parser lets through no size or exactly two numbers, so size[1] exists: 720x1280 gives
  // (720, 1280).
  Game game(settings, {.ScreenSize = size.empty() ? glm::ivec2(0) : glm::ivec2(size[0], size[1]),
                       .DataFolder = data,
                       .Seed = std::random_device()()});
  game.GetEngine().Run();
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  orbit::Log::Error(failure.what());
  return EXIT_FAILURE;
}
