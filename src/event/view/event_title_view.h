// An image that picks its sprite by number.
#pragma once

#include <map>

#include "engine/ui/image.h"
#include "foundation/collections.h"

namespace orbit {

class EventTitleView : public Component {
 public:
  explicit EventTitleView(std::map<int, Sprite> sprites) : m_Sprites(std::move(sprites)) {}

  // A number without a sprite shows none.
  void SetValue(int value) {
    m_Image->SetSprite(Find(m_Sprites, value));
    m_Image->SetNativeSize();
  }

 private:
  void Build() override { m_Image = GetNode().Attach<Image>(); }

  Image* m_Image = nullptr;
  std::map<int, Sprite> m_Sprites;
};

}  // namespace orbit
