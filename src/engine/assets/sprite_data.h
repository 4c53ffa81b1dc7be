// What a sprite is made of, for those who draw it.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/texture.h"

namespace orbit {

struct SpriteData {
  std::shared_ptr<Texture> Sheet;
  PixelRect Part;
  Vec2 Size{0};
  Insets Border;
  std::string Address;
  mutable std::shared_ptr<const SpriteData> GreyCopy;

  bool IsSliced() const { return Border.Left + Border.Bottom + Border.Right + Border.Top > 0; }
  // The same picture without its colours, on a texture of its own.
  const SpriteData& Grey() const;
};

}  // namespace orbit
