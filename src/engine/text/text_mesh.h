// The quads of a laid-out text: outlines and shadows first, then the letters, sharp on the screen's pixels.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace orbit {

class TextMesh {
 public:
  // To be called when the glyphs or the style have changed.
  void Invalidate() { m_Look = {}; }
  void Draw(Painter& painter, const Node& node, std::span<const PlacedGlyph> glyphs, const TextStyle& style,
            Color color);

 private:
  // All else that the pieces depend on.
  struct Look {
    float PixelsPerUnit = 0;
    uint32_t AtlasGeneration = 0;
    Rgba Fill{0};

    bool operator==(const Look&) const = default;
  };
  struct Piece {
    Rect Pixels;  // From the box's lower left.
    Rect Texels;
    Rgba Color;
  };

  void CutPieces(std::span<const PlacedGlyph> glyphs, const TextStyle& style);
  void AddPiece(const PlacedGlyph& glyph, float spread, float drop, Rgba color);
  void PlacePieces(const Node& node);

  Look m_Look;
  std::vector<Piece> m_Pieces;
  uint32_t m_Geometry = 0;
  Mesh m_Mesh;
};

}  // namespace orbit
