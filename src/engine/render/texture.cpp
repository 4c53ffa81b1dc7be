#include "engine/render/texture.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <span>

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sdl.h"

namespace orbit {
namespace {

constexpr double kKeepPixelsSeconds = 1.5;
constexpr double kIdleSeconds = 45;
constexpr double kIdleSecondsWhenShort = 0.5;
constexpr int64_t kPixelBudget = 11'000'000;  // 56 MiB with mipmaps.

// Written before the first texture is made, and read on other threads.
std::atomic<bool> g_DecodingAhead = false;
bool g_HasUploaded = false;  // Since the last call of UploadOnePreloaded.

// Sprites lie 8 pixels apart, so a smaller level would mix neighbours.
constexpr int kSmallestMipmap = 3;
constexpr float kSharpening = -0.6f;

// Every texture that holds memory of either kind.
std::vector<Texture*>& Resident() {
  static auto& resident = *new std::vector<Texture*>;
  return resident;
}

template <class Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// All four channels at once, rounding up or down.
Rgba Mean(Rgba first, Rgba second, bool roundsUp) {
  const auto a = std::bit_cast<uint32_t>(first), b = std::bit_cast<uint32_t>(second);
  const uint32_t halfDifference = (a ^ b) >> 1 & 0x7F7F7F7F;
  return std::bit_cast<Rgba>(roundsUp ? (a | b) - halfDifference : (a & b) + halfDifference);
}

Bitmap Halved(const Bitmap& whole) {
  Bitmap half(glm::max(whole.Size / 2, 1));
  const glm::ivec2 next = glm::min(whole.Size - 1, 1);
  for (int y = 0; y < half.Size.y; ++y) {
    const Rgba *upper = &whole.At(0, 2 * y), *lower = &whole.At(0, 2 * y + next.y);
    for (Rgba& pixel : std::span(&half.At(0, y), half.Size.x)) {
      pixel = Mean(Mean(upper[0], upper[next.x], false), Mean(lower[0], lower[next.x], false), true);
      upper += 2;
      lower += 2;
    }
  }
  return half;
}

// The levels are made here because a driver without a graphics card takes ten times as long over them.
void AddMipmaps(SDL_Renderer* renderer, SDL_Texture* texture, const Bitmap& pixels) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
  float width = 0;
  if (SDL_GL_BindTexture(texture, &width, nullptr) != 0) return;
  const auto define = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
  const auto setLayout = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
  const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
  // Any other width means a padded or a rectangle texture.
  if (width == 1 && define && setLayout && set) {
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
    setLayout(GL_UNPACK_ROW_LENGTH, 0);
    Bitmap smaller;
    for (int level = 1; level <= kSmallestMipmap; ++level) {
      smaller = Halved(level == 1 ? pixels : smaller);
      define(GL_TEXTURE_2D, level, GL_RGBA8, smaller.Size.x, smaller.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
             smaller.Pixels.data());
    }
  }
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

Texture::Texture(std::function<Bitmap()> load, Mipmaps mipmaps) : m_Load(std::move(load)), m_Mipmaps(mipmaps) {}

// Without a window nothing would ever upload the pixels and let them go.
Texture::Texture(std::function<Bitmap()> load, Bitmap pixels) : Texture(std::move(load)) {
  if (g_DecodingAhead) m_Kept = std::move(pixels);
}

Texture::~Texture() { Drop(); }

void Texture::SetDecodingAhead(bool decoding) { g_DecodingAhead = decoding; }

void Texture::Preload() {
  if (g_DecodingAhead) StartDecoding();
}

void Texture::StartDecoding() {
  if (m_Handle || m_Broken || m_Kept || m_Decoding.valid()) return;
  // The future's end waits for the thread, so the texture outlives it.
  m_Decoding = std::async(std::launch::async, [this] {
    try {
      Bitmap pixels = m_Load();
      m_Made = pixels.IsEmpty() ? Made::Nothing : Made::Pixels;
      return pixels;
    } catch (...) {
      m_Made = Made::Nothing;
      throw;
    }
  });
  Touch();
}

Task<bool> Texture::Prepare(std::shared_ptr<Texture> texture) {
  texture->StartDecoding();
  do {
    co_await NextFrame();
  } while (!g_BackgroundKeepsStep && texture->IsDecoding());
  if (texture->m_Decoding.valid()) texture->m_Decoding.wait();
  if (!g_DecodingAhead) texture->m_Decoding = {};
  co_return texture->m_Made == Made::Pixels || texture->m_Handle || (texture->m_Kept && !texture->m_Kept->IsEmpty());
}

bool Texture::IsDecoding() const {
  return m_Decoding.valid() && m_Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Bitmap Texture::TakePixels() {
  Bitmap pixels;
  Log::Guarded([&] { pixels = m_Decoding.valid() ? m_Decoding.get() : m_Load(); });
  return pixels;
}

Bitmap Texture::Copy(const PixelRect& part) {
  if (!m_Kept) m_Kept = TakePixels();
  m_LastCopy = Time::Now();
  Touch();
  return m_Kept->Cropped(part);
}

SDL_Texture* Texture::Use(SDL_Renderer* renderer) {
  if (!m_Handle && !m_Broken) {
    m_Kept ? Upload(renderer, *m_Kept) : Upload(renderer, TakePixels());
    m_Broken = !m_Handle;
    Touch();
  }
  m_LastUse = Time::Now();
  return m_Handle;
}

void Texture::Upload(SDL_Renderer* renderer, const Bitmap& pixels) {
  if (pixels.IsEmpty()) return;
  g_HasUploaded = true;
  m_Size = pixels.Size;
  m_Handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, m_Size.x, m_Size.y);
  if (!m_Handle) return Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(m_Handle, SDL_ScaleModeLinear);
  Patch({0, 0}, pixels);
  if (m_Mipmaps == Mipmaps::On) AddMipmaps(renderer, m_Handle, pixels);
}

void Texture::Patch(glm::ivec2 origin, const Bitmap& pixels) {
  const SDL_Rect part{origin.x, origin.y, pixels.Size.x, pixels.Size.y};
  SDL_UpdateTexture(m_Handle, &part, pixels.Pixels.data(), pixels.Size.x * 4);
}

void Texture::Touch() {
  m_LastUse = Time::Now();
  if (std::ranges::find(Resident(), this) == Resident().end()) Resident().push_back(this);
}

void Texture::Drop() {
  if (m_Handle) SDL_DestroyTexture(std::exchange(m_Handle, nullptr));
  m_Kept.reset();
  // Pixels still under way are left for their first use: waiting for them here would hold up the frame.
  if (!IsDecoding()) m_Decoding = {};
  m_Broken = false;
  std::erase(Resident(), this);
}

// A frame that has uploaded something already is slow enough.
void Texture::UploadOnePreloaded(SDL_Renderer* renderer) {
  if (std::exchange(g_HasUploaded, false)) return;
  const auto found = std::ranges::find_if(Resident(), [](const Texture* texture) {
    return !texture->m_Handle && !texture->m_Broken && texture->IsPreloaded() && !texture->IsDecoding();
  });
  if (found != Resident().end()) (*found)->Use(renderer);
  g_HasUploaded = false;
}

void Texture::DropAll() {
  while (!Resident().empty()) Resident().back()->Drop();
}

void Texture::DropUnused() {
  if (Resident().empty()) return;
  int64_t pixels = 0;
  for (Texture* texture : Resident()) {
    if (texture->m_Handle) pixels += int64_t{texture->m_Size.x} * texture->m_Size.y;
    if (Time::Now() - texture->m_LastCopy > kKeepPixelsSeconds) texture->m_Kept.reset();
  }
  Texture* oldest = std::ranges::min(Resident(), {}, &Texture::m_LastUse);
  if (Time::Now() - oldest->m_LastUse > (pixels > kPixelBudget ? kIdleSecondsWhenShort : kIdleSeconds)) oldest->Drop();
}

}  // namespace orbit
