/*
 * Sets up what the event popups have in common: frame, title, banner and countdown. BuildFrame has
 * to come first, because it returns the paper that BuildBanner draws on and creates the labels
 * that ShowArt and RunTimer write to.
 */
#include "event/view/event_popup.h"

#include "event/view/event_pieces.h"
#include "ui/kit/kit.h"

namespace orbit {

Node& EventPopup::BuildFrame(float height) {
  Node& body = kit::Dialog(*this, {.width = 940, .height = height});
  m_Title->GetNode().Destroy();
  m_Title = AddEventTitle(*body.Parent(), AtTop(20, {800, 154}));
  m_Close->GetNode().SetSiblingIndex(SIZE_MAX);
  m_Timer = kit::Counter(body, "Timer", "icon/clock", AtBottom(62, {500, 64}))->GetItem<Label>("Label");
  return body;
}

void EventPopup::BuildBanner(Node& body) {
  // The offset is that of the picture's centre: 450 - 205 = 245, and with half of 410 below it the
  // banner ends at 450.
  m_Banner = kit::Picture(body, "Banner", {}, AtTop(kBannerBottom - 205, {820, 410}));
  m_Banner->GetNode().Add<ParticleSystem>("Twinkles", Inset(50), kit::Twinkles());
}

void EventPopup::ShowArt(const std::string& name, const EventSettings* settings) {
  ShowEventTitle(*m_Title, name, settings);
  if (m_Banner && settings) m_Banner->SetSprite(settings->Banner);
}

void EventPopup::RunTimer(const Countdown& countdown) {
  const auto show = [this](int64_t seconds) {
    m_Timer->SetText(LocaleManager::Get("UI_DESC_12001", FormatCountdown(seconds)));
  };
  // Called once by hand, so that the label has a text before the first tick.
  show(countdown.Remaining());
  countdown.OnTick().Subscribe(*this, show);
  countdown.OnCompleted().Subscribe(*this, [this] { Close(); });
  // It may have completed while the popup was loading.
  if (countdown.Remaining() == 0) Close();
}

}  // namespace orbit
