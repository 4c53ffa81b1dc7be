// A place in a ranking: a medal for the first three, the number for the others.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orbit {

class RankView : public Component {
 public:
  // A rank below 1 shows a dash.
  void SetValue(int rank);

 private:
  void Build() override;

  Image* m_Trophy = nullptr;
  Label* m_Text = nullptr;
  std::array<Sprite, 3> m_TrophySprites{"icon/medal_1", "icon/medal_2", "icon/medal_3"};
};

}  // namespace orbit
