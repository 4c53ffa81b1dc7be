// Presents the card that a completed special planet has paid.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class CardView;
class ICard;

class SpecialPlanetRewardPanel : public Panel<SpecialPlanetRewardPanel> {
 public:
  std::shared_ptr<const ICard> Card;

 private:
  void Build() override;
  Task<> Preload() override;
  void OnStart() override;
  void OnRelease() override;

  Label* m_Title = nullptr;
  ExpandButton* m_Touch = nullptr;
  CardView* m_CardView = nullptr;
};

}  // namespace orbit
