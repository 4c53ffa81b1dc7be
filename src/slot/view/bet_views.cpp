/*
 * Shows the bet multiple on a button, marks when super bets are on offer, and pops up short
 * toasts. A tap goes through Change to BetManager, and the views learn the outcome from its
 * signals, not from the call. Build must come before the subscriptions, whose callbacks use the
 * nodes that it makes.
 */
#include "slot/view/bet_views.h"

#include "app/services/game_manager.h"
#include "slot/model/bet_manager.h"
#include "slot/model/machine_manager.h"
#include "slot/model/user_manager.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/windows/speech_bubble.h"

namespace orbit {
namespace {

// Shows the toast and hides it after `seconds`. The timer holds the toast by reference, so the
// scope must not outlast the node.
void ShowFor(double seconds, Node& toast, Scope& timer) {
  toast.SetActive(true);
  // Ends a pop-in still running from an earlier call before the next one starts.
  tween::Kill(toast);
  kit::PopIn(toast);
  // Renewing the scope drops the earlier timer, so a 2-second toast shown at 0 and again at 1.5
  // hides at 3.5, not at 2.
  After(timer.Renew(), seconds, [&toast] { toast.SetActive(false); });
}

}  // namespace

void UIBetBoard::Build() {
  Node& root = GetNode();
  m_Effect = &kit::Picture(root, "Effect", "ui/pill", Inset(-4), kit::Sun)->GetNode();
  kit::Pulse(*m_Effect, 1.05f);
  m_Button = kit::Button(root, "Button", kit::Green, Stretched());
  m_Badge = kit::Plate(root, "Badge", kit::Red, AtBottom(-12, {150, 52}));

  Node& toast =
      kit::Picture(root, "Toast", "ui/bubble", Anchored(kTop, {0, 30}, {520, 100}).WithPivot({0.76f, 0}))->GetNode();
  kit::Picture(toast, "Edge", "ui/bubble_tail", Anchored({0.76f, 0}, {0, -10}, {56, 40}));
  kit::Text(toast, "Label", kit::Paper, Stretched({28, 0, 28, 0}));
  m_Toast = toast.Attach<ComponentGroup>();
}

// Everything that depends on an offer or a change starts hidden; the subscriptions bring it up.
void UIBetBoard::Awake() {
  m_Badge->SetActive(false);
  m_Toast->SetActive(false);
  m_Effect->SetActive(false);
}

void UIBetBoard::InitButton() {
  OnTap(m_Button, *this, [this] { Change(); });
  BetManager::Instance().OnValueChanged().Subscribe(
      *this, [this](int bet) { m_Button->SetText(LocaleManager::Get("UI_DESC_12006", bet)); });
}

void UIBetBoard::InitToast() {
  const BetManager& bets = BetManager::Instance();
  m_Badge->SetText(LocaleManager::Get("UI_DESC_12005"));
  // Renewed here so that a second InitToast replaces the subscriptions instead of doubling them.
  // The next one joins the same scope without renewing it, which would drop this one.
  bets.OnSuperVisibled().Subscribe(m_Offers.Renew(), [this](bool isOffered) {
    PlaySound(isOffered ? "sfx_superbet_on" : "sfx_superbet_off");
    m_Effect->SetActive(isOffered);
    m_Badge->SetActive(isOffered);
  });
  bets.OnMaxChanged().Subscribe(m_Offers, [this](int value) {
    // The highest bet is 0 until a super bet has been on offer, and that is nothing to announce.
    if (value > 0) UpdateToast(value);
  });
}

void UIBetBoard::UpdateToast(int value) {
  m_Toast->SetText(LocaleManager::Get("UI_DESC_12007", value));
  ShowFor(2, m_Toast->GetNode(), m_Disposable);
}

void UIBetBoard::Change() {
  // The order matters, because IsValid ends auto-spin when asked: during the tutorial it is not
  // asked at all. A tap during auto-spin only stops it and leaves the bet as it was.
  if (TutorialManager::IsActive() || !MachineManager::Instance().IsValid()) return;
  const int unlockLevel = GameManager::GetContent(ContentUnlockType::BET_MULTIPLIER);
  // Goes by the level on show, which may trail the record. With an unlock level of 5, level 5
  // changes the bet and level 4 gets the bubble.
  if (UserManager::Instance().Level() >= unlockLevel) return BetManager::Instance().Change();
  SpeechBubble::Show(LocaleManager::Get("UI_DESC_12000", unlockLevel), m_Button->GetNode(), SpeechBubbleType::CENTER);
}

void BetToast::Build() {
  m_Image = kit::Picture(GetNode(), "Image", "ui/well_gold", Stretched());
  m_Label = kit::Text(m_Image->GetNode(), "Label", kit::Prize, Stretched({40, 0, 40, 0}));
}

void BetToast::Start() {
  BetManager::Instance().OnValueChanged().Changed().Subscribe(*this, [this](int bet) { Show(bet); });
}

// A further change within the second rewrites the label and starts the toast's time afresh.
void BetToast::Show(int bet) {
  m_Label->SetText(LocaleManager::Get("UI_DESC_12004", bet));
  ShowFor(1, m_Image->GetNode(), m_Disposable);
}

}  // namespace orbit
