/*
 * Looks a named key up in the keyboard state that SDL keeps.
 */
#include "engine/ui/keyboard.h"

#include <SDL.h>

namespace orbit::Input {

bool IsKeyHeld(const std::string& name) {
  return SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromKey(SDL_GetKeyFromName(name.c_str()))];
}

}  // namespace orbit::Input
