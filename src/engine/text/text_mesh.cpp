/*
 * Turns placed glyphs into textured quads in two stages. The first finds the glyphs in the atlas
 * and lays them out in pixels, and runs again when the resolution, the atlas or the fill changes.
 * The second carries these pieces into the world when the node's geometry has changed or the
 * pieces are new. Opacity is left to the draw call, so a fade redoes neither.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/text/glyph_atlas.h"

namespace orbit {
namespace {

// Small letters are placed to half a pixel, or their spacing would look uneven.
constexpr float kSmallPixels = 40;
// Larger ones are magnified from this size.
constexpr float kLargestPixels = 256;

uint16_t InSteps(float pixels) { return static_cast<uint16_t>(std::lround(std::max(0.f, pixels) * GlyphKey::kSteps)); }

}  // namespace

void TextMesh::Draw(Painter& painter, const Node& node, std::span<const PlacedGlyph> glyphs, const TextStyle& style,
                    Color color) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  const Look look{Screen::PixelsPerUnit(), atlas.Generation(), ToRgba(color.WithAlpha(1))};
  const bool changed = std::exchange(m_Look, look) != look;
  if (changed) CutPieces(glyphs, style);
  // The exchange stands first so that the version is stored even when the pieces have changed.
  if (std::exchange(m_Geometry, node.GeometryVersion()) != node.GeometryVersion() || changed) PlacePieces(node);
  painter.DrawQuads(atlas.Sheet(), m_Mesh.Quads, m_Mesh.Bounds, kWhite.WithAlpha(color.A));
}

void TextMesh::CutPieces(std::span<const PlacedGlyph> glyphs, const TextStyle& style) {
  m_Pieces.clear();
  if (style.Outline.A > 0 && (style.OutlineWidth > 0 || style.Shadow > 0)) {
    for (const PlacedGlyph& glyph : glyphs) {
      const float alpha = glyph.Color ? glyph.Color->a / 255.f : 1;
      AddPiece(glyph, style.OutlineWidth, style.Shadow, ToRgba(style.Outline.WithAlpha(style.Outline.A * alpha)));
    }
  }
  for (const PlacedGlyph& glyph : glyphs) AddPiece(glyph, 0, 0, glyph.Color.value_or(m_Look.Fill));
}

void TextMesh::AddPiece(const PlacedGlyph& glyph, float spread, float drop, Rgba color) {
  const float wanted = glyph.Size * m_Look.PixelsPerUnit;
  const float size = std::min(wanted, kLargestPixels);
  const float grain = size < kSmallPixels ? 0.5f : 1;
  const Vec2 exact = glyph.Origin * m_Look.PixelsPerUnit;
  // For a glyph of 20 pixels, an x of 10.3 becomes 10.5: the whole 10 goes into the origin, and
  // the half into the atlas key.
  const float x = std::round(exact.x / grain) * grain;
  const Vec2 origin{std::floor(x), std::round(exact.y)};

  const auto [part, bearing] = GlyphAtlas::Instance().Find(
      {glyph.Id, InSteps(size), InSteps(x - origin.x), InSteps(spread * size), InSteps(drop * size)});
  if (part.Size.x == 0) return;
  // A glyph of 512 pixels uses the atlas entry for 256, enlarged twice.
  const float zoom = wanted / size;
  m_Pieces.push_back(
      {{origin + Vec2(bearing) * zoom, origin + Vec2(bearing + part.Size) * zoom}, part.Texels(), color});
}

void TextMesh::PlacePieces(const Node& node) {
  const float scale = m_Look.PixelsPerUnit;
  const Affine& world = node.World();
  Affine toWorld{world.X / scale, world.Y / scale, world * node.LocalRect().Min};
  // Without rotation or scaling the box's corner moves to a whole pixel: at 2 pixels a unit, 10.3
  // from the screen's corner becomes 10.5. Under any other transform the two pixel grids do not
  // match, and the corner stays exact.
  if (glm::length(world.X - Vec2(1, 0)) + glm::length(world.Y - Vec2(0, 1)) < 1e-4f) {
    const Vec2 screenCorner = Stage::Instance().Root().LocalRect().Min;
    toWorld.Origin = screenCorner + glm::round((toWorld.Origin - screenCorner) * scale) / scale;
  }
  m_Mesh.Clear();
  for (const Piece& piece : m_Pieces) {
    Quad quad = Quad::Of(piece.Pixels, piece.Texels, toWorld);
    quad.Color = piece.Color;
    m_Mesh.Add(quad);
  }
}

}  // namespace orbit
