/*
 * Turns picture bytes into sprites that share a texture, and makes grey copies on request. Each
 * texture gets a function that produces its pixels, from a kept copy of the file or, for a grey
 * copy, from the coloured sheet. Decode has the pixels before it returns; DecodeLater reads only
 * the header and leaves them to Texture::Prepare.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/sprite_data.h"

namespace orbit {

Sprite Sprite::Decode(std::string_view bytes, int maxPixels) {
  Bitmap pixels = Bitmap::Decode(bytes, maxPixels);
  const glm::ivec2 size = pixels.Size;
  if (size.x == 0) return {};
  // The function owns a copy of the file, since `bytes` is a view that may be gone when it runs.
  auto sheet = std::make_shared<Texture>(
      [file = std::string(bytes), maxPixels] { return Bitmap::Decode(file, maxPixels); }, std::move(pixels));
  return Sprite(
      std::make_shared<SpriteData>(SpriteData{.Sheet = std::move(sheet), .Part = {.Size = size}, .Size = size}));
}

namespace {

Task<bool> Refused() { co_return false; }

}  // namespace

DeferredSprite Sprite::DecodeLater(std::string bytes, int maxPixels) {
  const glm::ivec2 size = Bitmap::SizeOf(bytes, maxPixels);
  if (size.x == 0 || Bitmap::IsCutShort(bytes)) return {.Picture = {}, .Decoded = Refused()};
  // The part is cut by the header's size, so pixels of any other size would be drawn wrongly.
  auto sheet = std::make_shared<Texture>([file = std::move(bytes), maxPixels, size] {
    Bitmap pixels = Bitmap::Decode(file, maxPixels);
    return pixels.Size == size ? pixels : Bitmap();
  });
  // Must come before the sheet is moved into the sprite below.
  Task<bool> decoded = Texture::Prepare(sheet);
  return {.Picture = Sprite(std::make_shared<SpriteData>(
              SpriteData{.Sheet = std::move(sheet), .Part = {.Size = size}, .Size = size})),
          .Decoded = std::move(decoded)};
}

std::string Sprite::EncodePng() const { return m_Data ? m_Data->Sheet->Load().Cropped(m_Data->Part).EncodePng() : ""; }

std::string_view Sprite::Address() const { return m_Data ? m_Data->Address : std::string_view(); }

Vec2 Sprite::Size() const { return m_Data ? m_Data->Size : Vec2(0); }

const SpriteData& SpriteData::Grey() const {
  if (GreyCopy) return *GreyCopy;
  auto sheet = std::make_shared<Texture>([colored = Sheet, part = Part] {
    Bitmap bitmap = colored->Copy(part);
    // The weights add up to 256, which the shift divides out: white stays 255, and pure red gives
    // 255 * 77 >> 8 = 76. Alpha is kept.
    for (Rgba& pixel : bitmap.Pixels) pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
    return bitmap;
  });
  // The new sheet holds just the cut part, so the part starts at its corner.
  GreyCopy = std::make_shared<SpriteData>(SpriteData{std::move(sheet), {.Size = Part.Size}, Size, Border});
  return *GreyCopy;
}

}  // namespace orbit
