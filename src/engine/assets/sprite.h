// A picture that images and particles can show: a part of an atlas, or a whole decoded picture. Cheap to copy.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/task.h"

namespace orbit {

struct SpriteData;
struct DeferredSprite;

class Sprite {
 public:
  Sprite() = default;
  // The catalogue's sprite at an address. One that is missing, or remote and not yet on the device, is logged as an
  // error and gives no sprite.
  Sprite(std::string_view address);
  Sprite(const char* address) : Sprite(std::string_view(address)) {}
  Sprite(const std::string& address) : Sprite(std::string_view(address)) {}
  explicit Sprite(std::shared_ptr<const SpriteData> data) : m_Data(std::move(data)) {}

  // A picture file's bytes as a sprite of one unit per pixel. Gives none when they do not decode or, judging by the
  // header alone, would be wider or taller than `maxPixels`.
  static Sprite Decode(std::string_view bytes, int maxPixels);
  // The same without waiting for the pixels: the sprite takes its size from the header at once, and the pixels are
  // decoded once, on another thread, from now on. Gives no sprite for a header that Decode would refuse, and for a
  // file cut short. Other damage is told by the task, and such a sprite shows as nothing when drawn.
  static DeferredSprite DecodeLater(std::string bytes, int maxPixels);
  // The PNG file of a decoded sprite.
  std::string EncodePng() const;

  explicit operator bool() const { return m_Data != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Empty for a decoded picture.
  std::string_view Address() const;
  // The native size in canvas units.
  Vec2 Size() const;
  const SpriteData* Data() const { return m_Data.get(); }

 private:
  std::shared_ptr<const SpriteData> m_Data;
};

struct DeferredSprite {
  Sprite Picture;
  // Ends on the main thread once the pixels are decoded, telling whether they could be. A draw before then waits for
  // them.
  Task<bool> Decoded;
};

}  // namespace orbit
