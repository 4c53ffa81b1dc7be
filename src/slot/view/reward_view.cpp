/*
 * Turns an item type into an icon and a text colour through one table, and shows them in two kinds
 * of view built from the same helpers. The animated kind adds a body node, so that the whole
 * reward can fly away while its icon breathes. The still kind puts icon and label straight on its
 * own node.
 */
#include "slot/view/reward_view.h"

#include <algorithm>
#include <array>

#include "ui/kit/kit.h"

namespace orbit {
namespace {

struct Item {
  const char* Image;
  orbit::Color Color = kWhite;
};

const Item& ItemOf(ItemType type) {
  // Indexed by the value of ItemType, so the order must follow the enum. Entries without a colour
  // are white, and a value past the end makes at() throw.
  static constexpr std::array<Item, 10> kItems{{{"icon/spin", kit::Ice},
                                                {"icon/coins", kit::Sun},
                                                {"icon/card"},
                                                {"pack/bronze"},
                                                {"pack/silver"},
                                                {"pack/gold"},
                                                {"pack/rainbow"},
                                                {"icon/snack", kit::Leaf},
                                                {"icon/potion", kit::Leaf},
                                                {"icon/planet", kit::Lilac}}};
  return kItems.at(static_cast<size_t>(type));
}

Image* AddIcon(Node& parent) {
  return kit::Picture(parent, "Image", {}, {.AnchorMin = {0.04f, 0.22f}, .AnchorMax = {0.96f, 1}});
}

// A pack's name needs two lines in a small view, so the box is higher than the one line of an amount. It is a little
// narrower than the view, so that two long names side by side in a row still stand apart.
Label* AddText(Node& parent) {
  const Vec2 size = parent.Size();
  // A view 170 high gets a font of 39.1 and the least box height, 66; one 430 high is capped at 88
  // and gets 118.8. The size is read once, when the view is built.
  const float font = std::clamp(size.y * 0.23f, 28.f, 88.f);
  return kit::Text(parent, "Label", kit::Body.Sized(font).Wrapped(),
                   AcrossBottom(size.y * 0.13f, std::max(font * 1.35f, 66.f), 6));
}

}  // namespace

Sprite GetItemSprite(ItemType type) { return ItemOf(type).Image; }

void RewardView::Build() {
  m_Body = &GetNode().AddChild("Body");
  m_Image = AddIcon(*m_Body);
  m_Label = AddText(*m_Body);
}

void RewardView::SetType(ItemType type) {
  m_Type = type;
  m_Image->SetSprite(GetItemSprite(type));
  m_Label->SetColor(ItemOf(type).Color);
  if (m_IsAutoPlay) PlayIdle();
}

void RewardView::PlayIdle() {
  Node& icon = m_Image->GetNode();
  // Setting the type again would otherwise leave the endless breathing running beside the new pop.
  // The member holds whichever of the two stages is current, so one Kill() covers both.
  m_ScaleTween.Kill();
  m_ScaleTween = kit::PopIn(icon, 0.1).OnComplete(
      {icon, [this, &icon] {
         m_ScaleTween = tween::Scale(icon, 1.07f, 0.8).SetEase(Ease::InOutSine).SetLoops(-1, Tween::Loop::Yoyo);
       }});
}

void RewardView::TweenPlayMoveSpace(Callback<> endCallback) {
  // A repeated call starts from rest. After a flight the body stays raised and transparent until
  // the next call, as SetType() and SetText() don't bring it back.
  for (Tween* tween : {&m_MoveTween, &m_MoveScaleTween, &m_MoveFadeTween}) tween->Kill();
  m_Body->SetY(0);
  m_Body->SetScale(1);
  m_Body->SetAlpha(1);

  m_IsMoveTween = MoveState::Playing;
  m_MoveScaleTween = tween::Scale(*m_Body, 0.4f, 0.6).SetEase(Ease::InBack);
  // The fade fills the end of the flight: 0.45 + 0.15 = 0.6 seconds.
  m_MoveFadeTween = tween::Fade(*m_Body, 0, 0.15).SetDelay(0.45);
  m_MoveTween = tween::MoveY(*m_Body, 800, 0.6).SetEase(Ease::InBack).OnComplete({*this, [this, endCallback] {
                                                                                    // Set before the callback, which may ask
                                                                                    // IsMoveTween().
                                                                                    m_IsMoveTween = MoveState::Finished;
                                                                                    endCallback();
                                                                                  }});
}

void NewRewardView::Build() {
  m_Image = AddIcon(GetNode());
  m_Label = AddText(GetNode());
}

void NewRewardView::SetType(ItemType type) {
  m_Type = type;
  m_Image->SetSprite(GetItemSprite(type));
  m_Label->SetColor(ItemOf(type).Color);
}

}  // namespace orbit
