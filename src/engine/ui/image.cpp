/*
 * Builds a sprite's quads in world space and draws them with the graphic's colour. The mesh is
 * kept until the node's geometry version moves on, or until a setter changes a field and resets
 * the remembered version to 0. Colour stays out of the mesh, so tinting and fading rebuild
 * nothing. Depending on fill and borders, the mesh is a sector, nine slices or a single quad.
 */
#include "engine/ui/image.h"

#include "engine/assets/sprite_data.h"

namespace orbit {
namespace {

// The largest rectangle of the picture's proportions in the middle of `rect`.
Rect Fitted(const Rect& rect, Vec2 picture) {
  // A 50 by 50 picture in 200 by 100 could grow 4 or 2 times; the smaller factor wins and gives
  // 100 by 100.
  const Vec2 fit = rect.Size() / picture;
  const Vec2 half = picture * std::min(fit.x, fit.y) * 0.5f;
  return {rect.Center() - half, rect.Center() + half};
}

// `part` is the share of the rectangle's width and height that is filled.
void AddSlices(Mesh& mesh, const SpriteData& sprite, Rect rect, Vec2 part, const Affine& toWorld) {
  const Vec2 low{sprite.Border.Left, sprite.Border.Bottom}, high{sprite.Border.Right, sprite.Border.Top};
  // Keeps the division below finite for a dimension without borders.
  const Vec2 borders = glm::max(low + high, 1e-6f);
  const Vec2 room = rect.Size() / borders;
  // Too small a rectangle shrinks the corners on both axes alike, a partial fill along its own
  // axis. Borders of 20 and 20 in a width of 100 filled to 0.2 get the factor 0.5: two ends of 10
  // make up the filled 20.
  const Vec2 scale = glm::min(Vec2(std::min({1.f, room.x, room.y})), room * part);
  rect.Max = rect.Min + rect.Size() * part;

  const Rect whole = sprite.Part.Texels();
  const Vec2 density = whole.Size() / sprite.Size;
  const Vec2 inner = rect.Min + low * scale;
  // The maximum keeps rounding from putting the third line before the second.
  const Vec2 lines[] = {rect.Min, inner, glm::max(inner, rect.Max - high * scale), rect.Max};
  const Vec2 texels[] = {whole.Min, whole.Min + low * density, whole.Max - high * density, whole.Max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      if (slice.IsEmpty()) continue;
      mesh.Add(Quad::Of(slice, {{texels[x].x, texels[y].y}, {texels[x + 1].x, texels[y + 1].y}}, toWorld));
    }
  }
}

// The sector from twelve o'clock on, as a triangle for each eighth of a turn.
void AddSector(Mesh& mesh, const Rect& rect, const Rect& texels, float turns, const Affine& toWorld) {
  const auto vertexAt = [&](Vec2 share) {
    return Vertex{toWorld * glm::mix(rect.Min, rect.Max, share), glm::mix(texels.Min, texels.Max, share)};
  };
  const auto rimAt = [&](float turn) {
    const Vec2 direction = Rotated({0, 1}, -360 * turn);
    // Dividing by the larger component carries the direction out to the rectangle's edge: an
    // eighth of a turn gives (1, 1), the upper right corner. Corners thus fall between triangles,
    // and none is cut off.
    return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float from = 0; from < turns; from += 0.125f) {
    const Vertex end = rimAt(std::min(turns, from + 0.125f));
    mesh.Add({{vertexAt(Vec2(0.5f)), rimAt(from), end, end}});
  }
}

}  // namespace

Image::Image(Sprite sprite, Color color) : m_Sprite(std::move(sprite)) { SetColor(color); }

void Image::SetSprite(Sprite sprite) { Change(m_Sprite, std::move(sprite)); }

void Image::SetNativeSize() {
  if (m_Sprite) GetNode().SetSize(m_Sprite.Size());
}

void Image::SetStretched(bool stretched) { Change(m_Stretched, stretched); }

// Not a number fails the comparison and gives 0, where std::clamp would let it through.
void Image::SetFillAmount(float amount) { Change(m_FillAmount, amount > 0 ? std::min(amount, 1.f) : 0.f); }

void Image::SetFill(Fill fill) { Change(m_Fill, fill); }

void Image::SetGrey(bool grey) { Change(m_Grey, grey); }

Vec2 Image::PreferredSize(float) const { return m_Sprite.Size(); }

// A grey copy is made from the coloured atlas.
void Image::AddSheets(std::vector<std::shared_ptr<Texture>>& sheets) const {
  if (m_Sprite) sheets.push_back(m_Sprite.Data()->Sheet);
}

void Image::Draw(Painter& painter) {
  if (!m_Sprite || GetColor().A <= 0) return;
  const SpriteData& sprite = m_Grey ? m_Sprite.Data()->Grey() : *m_Sprite.Data();
  const uint32_t geometry = GetNode().GeometryVersion();
  if (std::exchange(m_Geometry, geometry) != geometry) BuildMesh(sprite);
  painter.DrawQuads(*sprite.Sheet, m_Mesh.Quads, m_Mesh.Bounds, GetColor());
}

void Image::BuildMesh(const SpriteData& sprite) {
  m_Mesh.Clear();
  Rect rect = GetNode().LocalRect();
  if (rect.IsEmpty() || m_FillAmount == 0) return;
  const Affine& toWorld = GetNode().World();
  const Rect texels = sprite.Part.Texels();
  if (!m_Stretched && !sprite.IsSliced()) rect = Fitted(rect, sprite.Size);

  // A nine-sliced sprite that is partly filled clockwise is stretched as a whole, without its
  // slices.
  if (m_Fill == Fill::Clockwise && m_FillAmount < 1) return AddSector(m_Mesh, rect, texels, m_FillAmount, toWorld);
  const Vec2 part = m_Fill == Fill::Up ? Vec2(1, m_FillAmount) : Vec2(m_FillAmount, 1);
  if (sprite.IsSliced()) return AddSlices(m_Mesh, sprite, rect, part, toWorld);
  m_Mesh.Add(
      Quad::Of({rect.Min, rect.Min + rect.Size() * part}, {texels.Min, texels.Min + texels.Size() * part}, toWorld));
}

}  // namespace orbit
