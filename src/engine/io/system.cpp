#include "engine/io/system.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/address.h"

namespace orbit::System {
namespace {

std::function<void(const std::string&)> g_UrlOpener;
Reactive<bool> g_Paused;
bool g_IsQuitting = false;

// The desktop's opener of addresses. SDL reports success even when it is missing, and then nothing opens.
bool HasOpener() {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');) {
    if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

void CopyToClipboard(const std::string& text) {
  // Without a window there is no clipboard, and that is no error.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0) Log::Error(SDL_GetError());
}

void OpenUrl(const std::string& url) {
  if (!HasScheme(url, {"http://", "https://", "mailto:"})) {
    Log::Error("Refused to open an address that is not http, https or mailto");
  } else if (g_UrlOpener) {
    g_UrlOpener(url);
  } else if (!HasOpener()) {
    Log::Error(fmt::format("Cannot open {}: there is no xdg-open to hand it to", url));
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error(SDL_GetError());
  }
}

void SetUrlOpener(std::function<void(const std::string&)> opener) { g_UrlOpener = std::move(opener); }

const Reactive<bool>& Paused() { return g_Paused; }

void SetPaused(bool isPaused) { g_Paused.Set(isPaused); }

void Quit() { g_IsQuitting = true; }

bool IsQuitting() { return g_IsQuitting; }

}  // namespace orbit::System
