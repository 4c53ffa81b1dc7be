/*
 * Packs glyphs into one square sheet, on shelves of equal height. Find gives a key its slot and
 * queues it; UploadNewGlyphs later renders the queue into the sheet, unless RenderAll has drawn
 * every slot at once. When a glyph finds no place, Find only notes it, and MakeRoom, called after
 * the frame, empties the atlas and raises the generation, which voids the slots that callers hold.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace orbit {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;
// Clear pixels around each glyph, for the filter to fade into.
constexpr int kMargin = 1;
constexpr Rgba kClear{255, 255, 255, 0};

// Stamps a soft disc on every pixel of the shape's edge. Unlike a stroked contour, this cannot turn a narrow hole
// inside out.
Coverage Grown(const Coverage& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    // Negative beyond the radius. With radius 1.5, a full edge pixel gives 128 + 255, capped at
    // 255, at distance 1, and -128 + 255 = 127 at distance 2: the shape ends half way into that
    // pixel.
    for (int x = -reach; x <= reach; ++x) disc.push_back(std::lround((radius - glm::length(Vec2(x, y))) * 255));
  }
  Coverage grown = shape;
  // Leaving out a rim of `reach` pixels keeps the stamp inside the buffer. The border that Find
  // adds is one pixel wider than that.
  for (int y = reach; y < shape.Size.y - reach; ++y) {
    for (int x = reach; x < shape.Size.x - reach; ++x) {
      const int value = shape.At(x, y);
      if (value == 0) continue;
      if (std::min({shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1), shape.At(x, y + 1)}) == 255) continue;
      for (int row = 0; row < side; ++row) {
        uint8_t* target = &grown.At(x - reach, y - reach + row);
        const int* stamp = &disc[row * side];
        for (int i = 0; i < side; ++i) target[i] = std::max<int>(target[i], std::min(255, stamp[i] + value));
      }
    }
  }
  return grown;
}

void SmearDown(Coverage& shape, float distance) {
  const int whole = static_cast<int>(distance);
  const float part = distance - whole;
  // From the bottom up, because each row reads rows above it that must not be smeared yet. With
  // distance 2.25, a full row also fills the two below it and gives the third a quarter, 63.
  for (int y = shape.Size.y - 1; y > whole; --y) {
    for (int x = 0; x < shape.Size.x; ++x) {
      auto value = static_cast<uint8_t>(glm::mix<float>(shape.At(x, y - whole), shape.At(x, y - whole - 1), part));
      for (int up = 0; up <= whole; ++up) value = std::max(value, shape.At(x, y - up));
      shape.At(x, y) = value;
    }
  }
}

Bitmap Render(const GlyphKey& key, const GlyphAtlas::Slot& slot) {
  Coverage shape(slot.Part.Size);
  // Puts the glyph's origin where the slot expects it: bearing (-1, -3) and shift 2 give (1.5, 3).
  Font::Rasterize(key.Id, key.Size / GlyphKey::kSteps, Vec2(key.Shift / GlyphKey::kSteps, 0) - Vec2(slot.Bearing),
                  shape);
  if (key.Spread > 0) shape = Grown(shape, key.Spread / GlyphKey::kSteps);
  if (key.Drop > 0) SmearDown(shape, key.Drop / GlyphKey::kSteps);
  Bitmap bitmap(shape.Size, kClear);
  for (size_t i = 0; i < shape.Values.size(); ++i) bitmap.Pixels[i].a = shape.Values[i];
  return bitmap;
}

}  // namespace

size_t GlyphAtlas::Hash::operator()(const GlyphKey& key) const {
  size_t hash = 0;
  for (const size_t field : {key.Id.Face, key.Id.Index, key.Size, key.Shift, key.Spread, key.Drop}) {
    hash = hash * 8191 + field;
  }
  return hash;
}

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas& atlas = *new GlyphAtlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : m_Sheet([this] { return RenderAll(); }, Texture::Mipmaps::Off) {}

GlyphAtlas::Slot GlyphAtlas::Find(const GlyphKey& key) {
  if (const auto found = m_Slots.find(key); found != m_Slots.end()) return found->second;
  const Rect ink = Font::InkBounds(key.Id);
  // Stored, so that a glyph without ink is measured once.
  if (ink.IsEmpty()) return m_Slots[key];

  const float border = std::ceil(key.Spread / GlyphKey::kSteps) + kMargin;
  const float size = key.Size;
  // Rounds outwards to whole pixels, with y pointing up. Size 128, ink from 0 to 0.7 em and drop 8
  // reach from floor(-2) - 1 = -3 to ceil(22.4) + 1 = 24, which is 27 pixels high.
  const glm::ivec2 min = glm::floor((ink.Min * size + Vec2(key.Shift, -key.Drop)) / GlyphKey::kSteps) - border;
  const glm::ivec2 max = glm::ceil((ink.Max * size + Vec2(key.Shift, 0)) / GlyphKey::kSteps) + border;
  const auto origin = Allocate(max - min);
  if (!origin) {
    // The empty slot is not stored, so that Find tries again once there is room.
    m_Overflowed = true;
    return {};
  }
  m_NotUploaded.push_back(key);
  return m_Slots[key] = {{*origin, max - min}, min};
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size) {
  // Rounded up to a multiple of 8, as 27 to 32, so that glyphs of nearly equal height can share a
  // shelf.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      m_Shelves, [&](const Shelf& each) { return each.Height == height && each.Used + size.x <= m_Side; });
  if (shelf == m_Shelves.end()) {
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().Top + m_Shelves.back().Height;
    if (top + height > m_Side || size.x > m_Side) return std::nullopt;
    shelf = m_Shelves.insert(shelf, {top, height});
  }
  return glm::ivec2(std::exchange(shelf->Used, shelf->Used + size.x), shelf->Top);
}

bool GlyphAtlas::MakeRoom(bool wasJustEmptied) {
  if (!std::exchange(m_Overflowed, false)) return false;
  if (wasJustEmptied) {
    // Even an emptied atlas of the largest side was too small. Returning false ends the redrawing,
    // and the frame goes without the glyphs that did not fit.
    if (m_Side == kLargestSide) return false;
    m_Side *= 2;
    m_Sheet.Drop();
  }
  m_Slots.clear();
  m_Shelves.clear();
  m_NotUploaded.clear();
  ++m_Generation;
  return true;
}

void GlyphAtlas::UploadNewGlyphs() {
  if (!m_Sheet.IsUploaded()) return;
  for (const GlyphKey& key : m_NotUploaded) {
    const Slot& slot = m_Slots.at(key);
    m_Sheet.Patch(slot.Part.Origin, Render(key, slot));
  }
  m_NotUploaded.clear();
}

Bitmap GlyphAtlas::RenderAll() {
  Bitmap all(glm::ivec2(m_Side), kClear);
  for (const auto& [key, slot] : m_Slots) {
    if (slot.Part.Size.x == 0) continue;
    const Bitmap glyph = Render(key, slot);
    for (int y = 0; y < glyph.Size.y; ++y) {
      std::copy_n(&glyph.At(0, y), glyph.Size.x, &all.At(slot.Part.Origin.x, slot.Part.Origin.y + y));
    }
  }
  // The queued glyphs have just been drawn with the rest.
  m_NotUploaded.clear();
  return all;
}

}  // namespace orbit
