/*
 * Builds a side button and arranges it as tall or wide. Build creates the parts once, and
 * PlaceParts moves those same parts whenever the shape changes. Name and countdown stay hidden
 * until SetText and SetTimer supply them.
 */
#include "event/view/event_button_view.h"

#include <utility>

#include "ui/kit/kit.h"

namespace orbit {

void EventButtonView::Build() {
  m_Body = &GetNode().AddChild("Body");
  Node& face = m_Body->AddChild("Button");
  m_Button = kit::MakeTappable(face);
  m_Tile = &kit::Picture(face, "Tile", "ui/tile_violet", Sized(kit::kSideButtonSize))->GetNode();
  // The size of zero lasts until SetIcon gives the picture its sprite's own size.
  m_Icon = kit::Picture(*m_Tile, "Icon", {}, Centered({0, 8}, {0, 0}));
  Node& name = face.AddChild("Label");
  kit::Text(name, "Label", kit::Small.Sized(28));
  m_Label = name.Attach<ComponentGroup>();
  m_Timer = kit::SideCaption(face);
  // Needs the tile, the label and the timer, so it comes last.
  PlaceParts();
}

void EventButtonView::PlaceParts() {
  GetNode().SetSize(m_IsWide ? kWideSize : kTallSize);
  m_Tile->Place(m_IsWide ? AtRight(42, kit::kSideButtonSize) : AtTop(82, kit::kSideButtonSize));
  // Scaling the tile shrinks the icon inside it too, so SetIcon need not know the shape.
  m_Tile->SetScale(m_IsWide ? 0.58f : 1);
  m_Label->GetNode().Place(m_IsWide ? AtLeft(86, {176, 38}, 20) : AtTop(10, {180, 40}));
  m_Timer->GetNode().Place(m_IsWide ? AtLeft(86, {160, 40}, -17) : AtBottom(25, {164, 46}));
  // Large enough to be read when tall buttons have to shrink.
  m_Timer->GetItem<Label>("Label")->SetFontSize(m_IsWide ? 28 : 34);
}

void EventButtonView::SetIsWide(bool isWide) {
  // The exchange stores the new shape and returns the old one, so an unchanged shape moves
  // nothing.
  if (std::exchange(m_IsWide, isWide) != isWide) PlaceParts();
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
  // Shows the time at once instead of waiting for the first tick.
  SetTimer(countdown.Remaining());
  countdown.OnTick().Subscribe(*this, [this](int64_t seconds) { SetTimer(seconds); });
}

void EventButtonView::Appear() {
  SetActive(true);
  // Springs the body and not the root, whose scale is left alone.
  kit::PopIn(*m_Body);
}

}  // namespace orbit
