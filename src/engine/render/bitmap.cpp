#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/render/sdl.h"

namespace orbit {
namespace {

using Extent = glm::i64vec2;

// Zero beyond the end.
int64_t BigEndian(std::string_view bytes, size_t offset, size_t count) {
  if (offset + count > bytes.size()) return 0;
  int64_t value = 0;
  for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

Extent PngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return Extent(0);
  return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

Extent JpegSize(std::string_view bytes) {
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const int64_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    // Only tables and notes are stepped over: the decoder might find a frame of another size behind anything else.
    const bool harmless = marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker <= 0xFE);
    if (!harmless) break;
    at += 2 + BigEndian(bytes, at + 2, 2);
  }
  return Extent(0);
}

// SDL notes an error for each thread, in memory that a thread it did not start never gives back. Called before SDL is,
// this gives it back when the thread ends.
void LetGoOfErrorsAtThreadEnd() {
  static thread_local const struct Errors {
    ~Errors() { SDL_TLSCleanup(); }
  } kErrors;
}

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1A\n"); }
bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8"); }

Extent HeaderSize(std::string_view bytes) {
  return IsPng(bytes) ? PngSize(bytes) : IsJpeg(bytes) ? JpegSize(bytes) : Extent(0);
}

}  // namespace

glm::ivec2 Bitmap::SizeOf(std::string_view bytes, int maxPixels) {
  const Extent size = HeaderSize(bytes);
  return std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > maxPixels ? glm::ivec2(0) : glm::ivec2(size);
}

// The decoder fills the rest of a JPEG cut short with grey, and calls that a picture.
bool Bitmap::IsCutShort(std::string_view bytes) {
  return IsPng(bytes) ? !bytes.ends_with(std::string_view("\0\0\0\0IEND\xAE\x42\x60\x82", 12))
                      : IsJpeg(bytes) && !bytes.ends_with("\xFF\xD9");
}

Bitmap Bitmap::Decode(std::string_view bytes, int maxPixels) {
  if (SizeOf(bytes, maxPixels).x == 0) return {};
  const bool png = IsPng(bytes);

  // Left to the first picture, this could happen on two threads at once.
  [[maybe_unused]] static const int kFormats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  LetGoOfErrorsAtThreadEnd();
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  sdl::Owned<SDL_Surface> surface(png ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file));
  SDL_RWclose(file);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch, surface->w * 4);
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string file;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &file;
  sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  LetGoOfErrorsAtThreadEnd();
  const auto surface = sdl::SurfaceOf(*this);
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) sdl::Fail("Cannot encode a picture");
  return file;
}

Bitmap Bitmap::Cropped(const PixelRect& part) const {
  if (IsEmpty()) return {};
  Bitmap cropped(part.Size);
  for (int y = 0; y < part.Size.y; ++y) {
    for (int x = 0; x < part.Size.x; ++x) {
      const glm::ivec2 from = glm::clamp(part.Origin + glm::ivec2(x, y), glm::ivec2(0), Size - 1);
      cropped.At(x, y) = At(from.x, from.y);
    }
  }
  return cropped;
}

}  // namespace orbit
