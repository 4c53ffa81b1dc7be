// A picture that quads are cut from. It takes video memory only while it is in use, and can always be made again.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace orbit {

class Texture {
 public:
  enum class Mipmaps { Off, On };

  // `load` makes the pixels each time they are needed. When it throws, that is logged and nothing is drawn.
  explicit Texture(std::function<Bitmap()> load, Mipmaps mipmaps = Mipmaps::On);
  Texture(const Texture&) = delete;
  ~Texture();

  // Starts the next load on a thread of its own, so `load` must touch nothing shared.
  void Preload();
  Bitmap Load();
  // A copy of some of the pixels. The whole is kept for a moment, since such copies are asked for in bursts.
  Bitmap Copy(const PixelRect& part);

  // The texture on the renderer, uploaded if it is not there. Null when it has no pixels.
  SDL_Texture* Use(SDL_Renderer* renderer);
  bool IsUploaded() const { return m_Handle; }
  // Known once it has been uploaded.
  glm::ivec2 Size() const { return m_Size; }
  // Overwrites a part of an uploaded texture that has no mipmaps.
  void Patch(glm::ivec2 origin, const Bitmap& pixels);
  void Drop();

  static void DropAll();
  // Frees what has not been drawn for a good while, and sooner when memory is short.
  static void DropUnused();

 private:
  void Upload(SDL_Renderer* renderer, const Bitmap& pixels);
  void Touch();

  std::function<Bitmap()> m_Load;
  std::future<Bitmap> m_Preloaded;
  Mipmaps m_Mipmaps;
  SDL_Texture* m_Handle = nullptr;
  glm::ivec2 m_Size{0};
  bool m_Broken = false;
  double m_LastUse = 0;
  std::optional<Bitmap> m_Kept;
  double m_LastCopy = 0;
};

}  // namespace orbit
