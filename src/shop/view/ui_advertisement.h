// The main screen's button that pays spins for watching an advert.
#pragma once

#include "ui/view.h"
#include "ui/widgets/sliding_widget.h"

namespace orbit {

class UIAdvertisement : public SlidingWidget {
  void Build() override;
  void Start() override;

  Button* m_Button = nullptr;
};

}  // namespace orbit
