#include "engine/io/system.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/io/address.h"

namespace orbit::System {
namespace {

std::function<void(const std::string&)> g_UrlOpener;
Reactive<bool> g_Paused;
bool g_IsQuitting = false;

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
