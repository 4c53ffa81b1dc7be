/*
 * Moves a card between its faces in two ways. Show and SetCardState take a resting face at once,
 * while PlayAnimationNCardState starts a flip whose events swap the sides on the way, and Update
 * settles the state when the clip has ended. The setters store type and colour, and UpdateFrame
 * applies them to whichever side is active.
 */
#include "card/view/card_view.h"

#include "card/model/card_model.h"
#include "engine/motion/animator.h"
#include "ui/view.h"

namespace orbit {
namespace {

using enum CardView::CardStateType;

int HashOf(std::string_view state) { return static_cast<int>(std::hash<std::string_view>()(state)); }

const int ClipCloseHash = HashOf("ClipClose");
const int ClipOpenHash = HashOf("ClipOpen");
const int ClipOpenSpecialHash = HashOf("ClipOpenSpecial");

}  // namespace

void CardView::Awake() {
  RequestUpdates();
  Hide();
  SetIsLocked(false);
  UpdateFrame();
  UpdateCardFX();
  m_Anim->OnEvent(*this, "FaceUp", [this] { Turn(true); });
  m_Anim->OnEvent(*this, "FaceDown", [this] { Turn(false); });
}

void CardView::Show(const ICard& card, CardStateType state) {
  // Clears what the last card left behind. ShowOwned therefore sets the count and the badge after
  // Show, not before.
  Hide();
  // Set before Load, which remembers the current state and later compares against it.
  SetCardState(state);
  Load(card.Id(), state);
  SetType(card.FrameType());
  SetColor(card.ColorType());
  SetStar(card.Star());
  SetText(card.Name());
}

void CardView::ShowOwned(const CardModel& card) {
  Show(card, card.Amount() > 0 ? Front : BackNormal);
  SetAmount(card.Amount());
  SetIsNew(card.IsNew());
}

Task<> CardView::Load(int id, CardStateType state) {
  const CardStateType before = m_CardStateType;
  co_await ShowCardPicture(m_Load.Renew(), m_Photo, id);
  // A late picture must not turn back a card that was flipped meanwhile.
  if (m_CardStateType == before) SetCardState(state);
}

void CardView::Hide() {
  m_Photo->SetActive(false);
  m_Badge->SetActive(false);
  m_Count->SetActive(false);
}

void CardView::SetCardState(CardStateType state) {
  // The exchange stores the new state and returns the old one, so repeating a state does nothing.
  // None and the two flips are stored without a turn.
  if (state == std::exchange(m_CardStateType, state)) return;
  if (state != Front && state != Back && state != BackNormal) return;
  // Play resets the awaited hash to 0, so a flip that was still running can no longer change the
  // state in Update.
  Play(state == Front ? "Open" : state == Back ? "Close" : "CloseNormal");
  Turn(state == Front);
}

void CardView::PlayAnimationNCardState(CardStateType state) {
  if (state == std::exchange(m_CardStateType, state)) return;
  if (state == ClipBacking) return Play("ClipClose", ClipCloseHash);
  if (state != ClipFronting) {
    // A resting state given here is only stored: no clip plays, the sides stay as they are, and
    // Update stops waiting.
    m_CurrentAnimationHash = 0;
  } else if (m_FrameType == CardFrameType::GOLD) {
    PlaySound("sfx_card_turn2");
    Play("ClipOpenSpecial", ClipOpenSpecialHash);
  } else {
    PlaySound("sfx_card_turn1");
    Play("ClipOpen", ClipOpenHash);
  }
}

void CardView::Play(const std::string& state, int awaitedHash) {
  m_Anim->Play(state);
  m_CurrentAnimationHash = awaitedHash;
}

void CardView::Update() {
  if (m_CurrentAnimationHash == 0 || m_Anim->NormalizedTime() < 1) return;
  // Clears the wait and settles the state: ClipClose ends on Back, both opening clips on Front.
  // The member is set directly, since the clip's event has already turned the card.
  m_CardStateType = std::exchange(m_CurrentAnimationHash, 0) == ClipCloseHash ? Back : Front;
}

void CardView::Turn(bool isFaceUp) {
  // Comes first, because UpdateFrame looks at which side is active.
  SetIsLocked(!isFaceUp);
  UpdateFrame();
}

void CardView::SetIsLocked(bool locked) {
  m_Front->SetActive(!locked);
  m_Back->SetActive(locked);
}

void CardView::SetType(CardFrameType type) {
  m_FrameType = type;
  UpdateFrame();
}

void CardView::SetColor(int color) {
  m_ColorType = color;
  UpdateFrame();
}

void CardView::SetAmount(int64_t amount) {
  // A single copy shows no count; the number appears from 2.
  m_Count->SetActive(amount >= 2);
  m_Count->SetText(std::to_string(amount));
}

void CardView::UpdateFrame() {
  const bool isGold = m_FrameType == CardFrameType::GOLD;
  if (m_Front->IsActive()) {
    m_FrameGold->SetActive(isGold);
    m_FrameNormal->SetActive(!isGold);
    (isGold ? m_FrameGold : m_FrameNormal)->SetIndex(m_ColorType);
  } else {
    const bool isGap = m_CardStateType == BackNormal;
    m_Gap->SetActive(isGap);
    m_BackGold->SetActive(isGold && !isGap);
    m_BackNormal->SetActive(!isGold && !isGap);
  }
}

// SetType and SetColor do not call this, so it has to be called after them for the glitter to
// match. Entry 0 belongs to colour 1: a gold card of colour 3 lights entry 2 alone.
void CardView::UpdateCardFX() {
  for (int index = 0; index < std::ssize(m_CardColorFX); ++index) {
    m_CardColorFX[index]->SetActive(m_FrameType == CardFrameType::GOLD && m_ColorType == index + 1);
  }
}

}  // namespace orbit
