// What the game asks of the desktop around it: the clipboard, opening addresses and quitting.
#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace orbit::System {

void CopyToClipboard(const std::string& text);

// Hands an http, https or mailto address to the desktop, without a shell. Any other is refused with a logged error.
void OpenUrl(const std::string& url);
// Replaces the desktop as the receiver of the addresses that pass that check.
void SetUrlOpener(std::function<void(const std::string&)> opener);

// Whether the game is in the background, which on the desktop means minimised.
const Reactive<bool>& Paused();
void SetPaused(bool isPaused);

// Ends the game after this frame.
void Quit();
bool IsQuitting();

}  // namespace orbit::System
