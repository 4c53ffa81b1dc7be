// A picture that quads are cut from. It takes video memory only while it is in use, and can always be made again.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/core/task.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace orbit {

class Texture {
 public:
  enum class Mipmaps { Off, On };

  // `load` makes the pixels each time they are needed. When it throws, that is logged and nothing is drawn.
  explicit Texture(std::function<Bitmap()> load, Mipmaps mipmaps = Mipmaps::On);
  // Begins with pixels that have just been made, so that the first use need not make them again.
  Texture(std::function<Bitmap()> load, Bitmap pixels);
  Texture(const Texture&) = delete;
  ~Texture();

  // Only a game with a window draws, so only then does Preload do anything.
  static void SetDecodingAhead(bool decoding);
  // Starts making the pixels on a thread of its own, unless they are there or under way. `load` must therefore touch
  // nothing that is shared. The first use takes them, and waits for them if need be.
  void Preload();
  // Makes the pixels on another thread, with a window or without one, and ends on the main thread once they are made,
  // telling whether there are any. With a window the first use takes them, and waits for them if need be; without one
  // nothing would, and they are let go. Like other work on other threads, it ends in the next frame when the game does
  // not run in real time.
  static Task<bool> Prepare(std::shared_ptr<Texture> texture);
  bool IsDecoding() const;
  // Whether pixels made ahead still wait for their first use.
  bool IsPreloaded() const { return m_Decoding.valid(); }
  // The pixels made anew, on any thread.
  Bitmap Load() const { return m_Load(); }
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

  // Uploads one texture whose pixels were made ahead, so that the uploads of a window's atlases are spread over the
  // frames before it opens instead of all falling into its first.
  static void UploadOnePreloaded(SDL_Renderer* renderer);
  static void DropAll();
  // Frees what has not been drawn for a good while, and sooner when memory is short.
  static void DropUnused();

 private:
  enum class Made : uint8_t { NotYet, Pixels, Nothing };

  void StartDecoding();
  Bitmap TakePixels();
  void Upload(SDL_Renderer* renderer, const Bitmap& pixels);
  void Touch();

  std::function<Bitmap()> m_Load;
  // Told by the thread that makes the pixels ahead, which ends before the texture does.
  std::atomic<Made> m_Made = Made::NotYet;
  std::future<Bitmap> m_Decoding;
  Mipmaps m_Mipmaps;
  SDL_Texture* m_Handle = nullptr;
  glm::ivec2 m_Size{0};
  bool m_Broken = false;
  double m_LastUse = 0;
  std::optional<Bitmap> m_Kept;
  double m_LastCopy = 0;
};

}  // namespace orbit
