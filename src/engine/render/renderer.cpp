/*
 * Turns a draw list into SDL draw calls, for the window or for a bitmap read back from an
 * off-screen target. Both ways go through Draw, which maps each batch from the list's view to
 * pixels and gathers it in m_Vertices. Submit then sends the batch as one indexed call, or quad by
 * quad on a software renderer. Textures are uploaded on their way through, and once the batches
 * are done the texture cache gets its upkeep for the frame.
 */
#include "engine/render/renderer.h"

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace orbit {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Rounds the two edges rather than the size, so that quads which share an edge neither gap nor
// overlap. From 10.4 to 20.6 gives x 10 and width 11, and a neighbour that begins at 20.6 begins
// at 21.
SDL_Rect RoundedBox(Vec2 corner, Vec2 opposite) {
  const glm::ivec2 min = glm::floor(glm::min(corner, opposite) + 0.5f),
                   max = glm::floor(glm::max(corner, opposite) + 0.5f);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// SDL's software triangles are coarse, and sample the wrong texels when they are large. Upright quads are copied
// instead.
void DrawInSoftware(SDL_Renderer* renderer, SDL_Texture* texture, Vec2 textureSize,
                    std::span<const SDL_Vertex, 4> quad) {
  const auto position = [&](int corner) { return Vec2(quad[corner].position.x, quad[corner].position.y); };
  const auto texel = [&](int corner) { return Vec2(quad[corner].tex_coord.x, quad[corner].tex_coord.y) * textureSize; };
  const Vec2 a = position(0), c = position(2);
  // Corner b is the one level with corner 0, whichever way round the corners run.
  const auto [b, d] = position(1).y == a.y ? std::pair(1, 3) : std::pair(3, 1);
  // The texel test turns away a picture that lies on its side, because the copy below can only
  // mirror, not turn.
  const bool isUpright = position(b) == Vec2(c.x, a.y) && position(d) == Vec2(a.x, c.y) && texel(b).y == texel(0).y;
  // A copy takes its colour from the texture's modulation, but triangles carry it in their
  // vertices, so for them the modulation goes back to white.
  const SDL_Color color = isUpright ? quad[0].color : SDL_Color{255, 255, 255, 255};
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (!isUpright) {
    // One at a time: SDL would take a turned picture that is clipped to a box for an upright one.
    for (int first : {0, 3}) SDL_RenderGeometry(renderer, texture, quad.data(), 4, kQuadIndices + first, 3);
    return;
  }

  SDL_Rect from = RoundedBox(texel(0), texel(2));
  // A source narrower than a texel can round to nothing: 4.1 to 4.3 gives width 0, which becomes
  // 1.
  from.w = std::max(from.w, 1);
  from.h = std::max(from.h, 1);
  const SDL_Rect to = RoundedBox(a, c);
  // RoundedBox loses direction, so it is recovered here. An axis on which position and texel run
  // opposite ways gives a negative product, as -50 * 20 does, and is mirrored.
  const Vec2 sense = (c - a) * (texel(2) - texel(0));
  const int flip = (sense.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sense.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

Renderer::Renderer(SDL_Window* window) : m_Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)) {
  if (!m_Renderer) m_Renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!m_Renderer) sdl::Fail("Cannot create a renderer");
  // The first attempt may itself have yielded a software renderer, so the kind is read back from
  // SDL.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m_Renderer.get(), &info);
  m_IsSoftware = info.flags & SDL_RENDERER_SOFTWARE;
}

// Runs before m_Renderer is destroyed. SDL frees a renderer's textures along with it, which would
// leave the handles dangling.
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
  // The window becomes the target again before a failed read is reported, so the exception does
  // not leave the renderer drawing off screen.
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
  // World y points up and pixel y down, hence the minus. With a view of 1080 by 1920 on 540 by 960
  // pixels, a point 100 units below the top lands at y 50.
  const Vec2 toPixels = Vec2(size.x, -size.y) / list.View().Size();
  for (const DrawList::Batch* batch : list.Batches()) {
    // Use comes before Size, which is known only once the texture has been uploaded.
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
    SDL_SetTextureBlendMode(texture, batch->Blending == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    Submit(texture, batch->Sheet->Size());
  }
  // After the batches, each texture drawn has a fresh time of use, so DropUnused looks for the one
  // idle longest.
  Texture::UploadOnePreloaded(renderer);
  Texture::DropUnused();
}

void Renderer::Submit(SDL_Texture* texture, Vec2 textureSize) {
  const int quads = static_cast<int>(m_Vertices.size() / 4);
  if (m_IsSoftware) {
    for (int quad = 0; quad < quads; ++quad) {
      DrawInSoftware(m_Renderer.get(), texture, textureSize, std::span(m_Vertices).subspan(quad * 4).first<4>());
    }
    return;
  }
  // The indices are the same for every batch, so the list only grows. Quad 1 adds 4, 5, 6, 4, 6,
  // 7, and a smaller batch uses just the front of the list.
  for (int quad = static_cast<int>(m_Indices.size() / 6); quad < quads; ++quad) {
    for (int corner : kQuadIndices) m_Indices.push_back(quad * 4 + corner);
  }
  SDL_RenderGeometry(m_Renderer.get(), texture, m_Vertices.data(), quads * 4, m_Indices.data(), quads * 6);
}

}  // namespace orbit
