// The engine's side of input: the frame's input step, and the keyboard's focus.
#pragma once

#include <string_view>

#include "engine/core/owner.h"

namespace orbit::Input {

// Delivers what has been fed since the last frame.
void Dispatch();
// Forgets the press under way and whatever has been fed.
void Reset();

// Sends keys and typed text to these alone, until their owner is gone or others take their place.
void SetFocus(Callback<std::string_view> onKey, Callback<std::string_view> onText);
bool HasFocus();

}  // namespace orbit::Input
