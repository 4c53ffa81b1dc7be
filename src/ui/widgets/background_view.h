// The background of a list row, with a second look for the player's own.
#pragma once

#include <array>

#include "engine/ui/image.h"

namespace orbit {

class BackgroundView : public Component {
 public:
  void SetIsFocused(bool focused) { m_Background->SetSprite(m_BackgroundSprites[focused]); }

 private:
  void Build() override { m_Background = GetNode().Attach<Image>(m_BackgroundSprites[0]); }

  Image* m_Background = nullptr;
  std::array<Sprite, 2> m_BackgroundSprites{"ui/row", "ui/row_focus"};
};

}  // namespace orbit
