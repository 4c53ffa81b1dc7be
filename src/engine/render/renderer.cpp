#include "engine/render/renderer.h"

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace orbit {

Renderer::Renderer(SDL_Window* window) : m_Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)) {
  if (!m_Renderer) m_Renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!m_Renderer) sdl::Fail("Cannot create a renderer");
}

Renderer::~Renderer() { Texture::DropAll(); }

glm::ivec2 Renderer::OutputSize() const {
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
  return size;
}

void Renderer::SetVerticalSync(bool on) {
  if (std::exchange(m_VerticalSync, on) != on) SDL_RenderSetVSync(m_Renderer.get(), on);
}

void Renderer::Present(const DrawList& list) {
  [[maybe_unused]] const sdl::InDriver inDriver;
  Draw(list, OutputSize());
  SDL_RenderPresent(m_Renderer.get());
}

Bitmap Renderer::Capture(const DrawList& list, glm::ivec2 size) {
  [[maybe_unused]] const sdl::InDriver inDriver;
  SDL_Renderer* renderer = m_Renderer.get();
  const sdl::Owned<SDL_Texture> target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) sdl::Fail("Cannot render off screen");
  Draw(list, size);
  Bitmap bitmap(size);
  const int status = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), size.x * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  if (status != 0) sdl::Fail("Cannot read the frame back");
  for (Rgba& pixel : bitmap.Pixels) pixel.a = 255;
  return bitmap;
}

void Renderer::Draw(const DrawList& list, glm::ivec2 size) {
  SDL_Renderer* renderer = m_Renderer.get();
  GlyphAtlas::Instance().UploadNewGlyphs();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  const Vec2 topLeft{list.View().Min.x, list.View().Max.y};
  const Vec2 toPixels = Vec2(size.x, -size.y) / list.View().Size();
  for (const DrawList::Batch* batch : list.Batches()) {
    SDL_Texture* texture = batch->Sheet->Use(renderer);
    if (!texture || batch->Quads.empty()) continue;
    const Vec2 toUv = 1.f / Vec2(batch->Sheet->Size());
    m_Vertices.clear();
    for (const Quad& quad : batch->Quads) {
      for (const Vertex& corner : quad.Corners) {
        const Vec2 position = (corner.Position - topLeft) * toPixels;
        // SDL refuses a whole batch for one coordinate outside the texture.
        const Vec2 uv = glm::clamp(corner.Texel * toUv, 0.f, 1.f);
        m_Vertices.push_back(
            {{position.x, position.y}, {quad.Color.r, quad.Color.g, quad.Color.b, quad.Color.a}, {uv.x, uv.y}});
      }
    }
    for (size_t quad = m_Indices.size() / 6; quad < batch->Quads.size(); ++quad) {
      for (int corner : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(static_cast<int>(quad * 4 + corner));
    }
    SDL_SetTextureBlendMode(texture, batch->Blending == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Indices.data(),
                       static_cast<int>(batch->Quads.size() * 6));
  }
  Texture::DropUnused();
}

}  // namespace orbit
