// Ownership of SDL's objects, for the engine's own source files.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace orbit::sdl {

// Graphics drivers never free some of what they allocate. While one of these exists, that is not counted as a leak.
#if __has_feature(address_sanitizer)
using InDriver = __lsan::ScopedDisabler;
#else
struct InDriver {};
#endif

struct Deleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

[[noreturn]] inline void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// A surface that borrows the bitmap's pixels.
inline Owned<SDL_Surface> SurfaceOf(const Bitmap& bitmap) {
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.Pixels.data()), bitmap.Size.x,
                                                               bitmap.Size.y, 32, bitmap.Size.x * 4,
                                                               SDL_PIXELFORMAT_RGBA32));
}

}  // namespace orbit::sdl
