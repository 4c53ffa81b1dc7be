#include "app/game.h"

#include "app/sandbox_dialog.h"
#include "app/services/scene_manager.h"
#include "app/services/server_settings.h"
#include "app/services/storage_notice.h"
#include "cheat/view/cheat.h"
#include "platform/standin/standins.h"

namespace orbit {
namespace {

EngineOptions WithOwnWindow(EngineOptions options) {
  options.Title = "Reel Orbit";
  options.Icon = "sky/window_icon";
  options.FirstSprites = {"ui/sky", "title/globe", "icon/coin", "ui/logo"};
  return options;
}

}  // namespace

Game::Game(const Settings& settings, EngineOptions options) : m_Engine(WithOwnWindow(std::move(options))) {
  // Stored first, so that whatever the later steps start finds these settings as the current ones.
  Settings::Current() = settings;
  Standins::Install({.EntryUrl = ServerSettings().Host(), .Ask = SandboxDialog::Ask});
  StorageNotice::Listen(m_Windows);
  if (settings.HasCheats) Stage::Instance().Root().Add<Cheat>("Cheat");
  // An empty name loads no scene.
  if (!settings.StartScene.empty()) SceneManager::Load(settings.StartScene);
}

}  // namespace orbit
