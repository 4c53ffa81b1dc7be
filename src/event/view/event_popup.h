// Base of the events' popups: the event's ribbon and banner, and a countdown at whose end the popup closes.
#pragma once

#include "event/model/countdown.h"
#include "event/model/event_settings.h"
#include "ui/windows/popup.h"

namespace orbit {

class EventPopup : public IPopup {
 protected:
  // Where the banner ends, from the top of the paper.
  static constexpr float kBannerBottom = 450;

  // Builds the frame, with the countdown at the foot of its paper, and returns the paper.
  Node& BuildFrame(float height);
  void BuildBanner(Node& body);

  void ShowArt(const std::string& name, const EventSettings* settings);
  void RunTimer(const Countdown& countdown);

 private:
  Image* m_Banner = nullptr;
  Label* m_Timer = nullptr;
};

}  // namespace orbit
