/*
 * Builds the card as a body with a back and a front, and an animator that moves the body. The
 * clips only scale and tilt it; swapping the sides is left to the events they raise, which
 * CardView listens to. All variants of frame, back and glitter are created here, and CardView
 * later switches them on and off.
 */
#include "card/view/card_view.h"
#include "app/services/locale_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// In the order of the colours, which count from 1: colour 5 takes the fifth entry, Cherry.
constexpr std::array<Color, kCardColors> kGlitter{kit::Ice, kit::Rose, kit::Ice, kit::Leaf, kit::Cherry, kit::Lilac};

Node& AddGlitter(Node& front, Color color) {
  ParticleSettings glitter = kit::Twinkles();
  glitter.Colors = {color, kit::Sun, kWhite};
  glitter.Rate = 12;
  return front.Add<ParticleSystem>("CardColorFX", Inset(-8), glitter)->GetNode();
}

// The card rises, is edge-on at `turn`, where the event changes its side, and settles at twice that.
Clip Flip(Node& body, float turn, float rise, std::string event) {
  // With a turn of 0.14 the sides change at 0.14, the new side is at full width at 0.28, and the
  // last 0.12 brings it from `rise` back to 1, for 0.4 in all.
  return Clip(2 * turn + 0.12f)
      .ScaleX(body, {{0, 1}, {turn, 0, Ease::InQuad}, {2 * turn, rise, Ease::OutQuad}, {2 * turn + 0.12f, 1}})
      .ScaleY(body, {{0, 1}, {turn, rise}, {2 * turn, rise}, {2 * turn + 0.12f, 1}})
      .Event(turn, std::move(event));
}

}  // namespace

void CardView::Build() {
  Node& body = GetNode().AddChild("Body", Sized(kCardSize));

  m_Back = &body.AddChild("Back");
  m_BackNormal = kit::Picture(*m_Back, "BackNormal", "album/back", Stretched());
  m_BackGold = kit::Picture(*m_Back, "BackGold", "album/back_gold", Stretched());
  m_Gap = kit::Picture(*m_Back, "Gap", "album/empty", Stretched());

  m_Front = &body.AddChild("Front");
  m_FrameNormal = m_Front->Add<CardFrameView>("FrameNormal");
  m_FrameGold = m_Front->Add<CardFrameView>("FrameGold", Stretched(), true);
  m_Photo = AddCardPhoto(*m_Front);
  m_Label = AddCardName(*m_Front);
  m_Star = m_Front->Add<CardStarView>("Star", AcrossTop(6, 64));
  for (const Color color : kGlitter) m_CardColorFX.push_back(&AddGlitter(*m_Front, color));

  m_Badge = kit::Picture(*m_Front, "Badge", LocaleManager::GetSprite("UI_IMG_CARD_NEW"),
                         Anchored(kTopRight, {4, -66}, {108, 60}).WithPivot(kRight));
  m_Badge->SetNativeSize();
  Node& count = kit::Picture(*m_Front, "Count", "ui/badge", AtRight(18, {62, 60}, -68))->GetNode();
  kit::Text(count, "Label", kit::Flat.Sized(34), Inset(4));
  // Through the group, CardView switches the count and sets its text with one pointer.
  m_Count = count.Attach<ComponentGroup>();

  BuildFlips(body);
}

void CardView::BuildFlips(Node& body) {
  m_Anim = GetNode().Attach<Animator>();
  // These clips are empty and raise no event, so SetCardState has to call Turn itself, and no
  // sparks fly.
  for (const char* resting : {"Open", "Close", "CloseNormal"}) m_Anim->AddState(resting, Clip());
  m_Anim->AddState("ClipClose", Flip(body, 0.14f, 1.1f, "FaceDown"));
  m_Anim->AddState("ClipOpen", Flip(body, 0.14f, 1.14f, "FaceUp"));
  // The shaking returns to 0 at 0.36, the moment of the turn, so the face appears upright.
  m_Anim->AddState(
      "ClipOpenSpecial",
      Flip(body, 0.36f, 1.35f, "FaceUp").Angle(body, {{0, 0}, {0.08f, 7}, {0.16f, -7}, {0.24f, 7}, {0.36f, 0}}));

  ParticleSystem* sparks = GetNode().Add<ParticleSystem>("Sparks", Sized({0, 0}), kit::Sparks());
  // A second listener beside the one from Awake that turns the card. The frame type is read when
  // the event comes, so it is that of the card shown then.
  m_Anim->OnEvent(*this, "FaceUp", [this, sparks] {
    sparks->Settings.Burst = m_FrameType == CardFrameType::GOLD ? 44 : 8;
    sparks->Play();
  });
}

}  // namespace orbit
