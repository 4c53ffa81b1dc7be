// The one texture that all text is drawn from. A glyph gets its place at once, and its pixels when it is first shown.
#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace orbit {

// One look of a glyph. Lengths are in quarters of a pixel.
struct GlyphKey {
  static constexpr float kSteps = 4;

  GlyphId Id;
  uint16_t Size = 0;
  uint16_t Shift = 0;   // To the right of a whole pixel.
  uint16_t Spread = 0;  // How far the shape is grown, to make an outline.
  uint16_t Drop = 0;    // How far it is smeared downwards, to make a shadow.

  bool operator==(const GlyphKey&) const = default;
};

class GlyphAtlas {
 public:
  struct Slot {
    PixelRect Part;         // Of no size for a glyph without ink.
    glm::ivec2 Bearing{0};  // From the glyph's origin to the lower left of its pixels.
  };

  static GlyphAtlas& Instance();

  // A full atlas gives a slot of no size, and remembers that it did.
  Slot Find(const GlyphKey& key);
  // After a frame in which a glyph found no place, empties the atlas and returns true: the frame has to be drawn again.
  // If it `wasJustEmptied`, the atlas grows too.
  bool MakeRoom(bool wasJustEmptied);
  // Changes whenever the slots given out so far become void.
  uint32_t Generation() const { return m_Generation; }

  Texture& Sheet() { return m_Sheet; }
  void UploadNewGlyphs();

 private:
  struct Hash {
    size_t operator()(const GlyphKey& key) const;
  };
  struct Shelf {
    int Top;
    int Height;
    int Used = 0;
  };

  GlyphAtlas();

  std::optional<glm::ivec2> Allocate(glm::ivec2 size);
  Bitmap RenderAll();

  Texture m_Sheet;
  int m_Side = 1024;
  uint32_t m_Generation = 1;
  bool m_Overflowed = false;
  std::unordered_map<GlyphKey, Slot, Hash> m_Slots;
  std::vector<Shelf> m_Shelves;
  std::vector<GlyphKey> m_NotUploaded;
};

}  // namespace orbit
