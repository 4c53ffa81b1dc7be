#include "event/view/event_button_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void EventButtonView::Build() {
  m_Body = &GetNode().AddChild("Body");
  m_Button = kit::IconButton(*m_Body, "Button", "ui/tile_violet", AtTop(82, kit::kSideButtonSize));
  Node& tile = m_Button->GetNode();
  m_Icon = kit::Picture(tile, "Icon", {}, Centered({0, 8}, {0, 0}));
  Node& name = tile.AddChild("Label", AtTop(22, {kSize.x, 72}));
  kit::Text(name, "Label", kit::Small.Sized(28).Wrapped().Top());
  m_Label = name.Attach<ComponentGroup>();
  m_Timer = kit::SideCaption(tile);
  m_Timer->GetItem<Label>("Label")->SetFontSize(34);
}

void EventButtonView::Awake() {
  m_Label->SetActive(false);
  m_Timer->SetActive(false);
}

void EventButtonView::SetIcon(Sprite icon) {
  m_Icon->SetSprite(std::move(icon));
  m_Icon->SetNativeSize();
}

void EventButtonView::SetText(const std::string& text) {
  m_Label->SetActive(!text.empty());
  m_Label->SetValues("Label", text);
}

void EventButtonView::SetTimer(int64_t seconds) {
  m_Timer->SetActive(true);
  m_Timer->SetText(FormatCountdown(seconds));
}

void EventButtonView::Follow(const Countdown& countdown) {
  SetTimer(countdown.Remaining());
  countdown.OnTick().Subscribe(*this, [this](int64_t seconds) { SetTimer(seconds); });
}

void EventButtonView::Appear() {
  SetActive(true);
  kit::PopIn(*m_Body);
}

}  // namespace orbit
