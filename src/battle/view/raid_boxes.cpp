/*
 * Fills the raid's three boxes from RaidManager. The target card is set once, while the state bar
 * follows the digs left and sums the coins that RaidPanel reports. The result reads how the raid
 * went in its Start, so it relies on staying inactive until the last reveal.
 */
#include "battle/view/raid_boxes.h"

#include "battle/model/raid_manager.h"
#include "battle/view/battle_pieces.h"
#include "foundation/counts.h"
#include "foundation/format.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

void RaidUserInfo::Start() { UpdateTarget(*RaidManager::Instance().Target()); }

void RaidUserInfo::UpdateTarget(const IUser& target) {
  m_ProfileView->SetValue(target.ProfilePath());
  m_UserName->SetPlainText(target.UserName());
  m_Label->SetText(FormatNumber(target.Coin()));
}

void RaidState::Start() {
  FollowBet(*m_Badge);
  Watch(
      *this, [] { return RaidManager::Instance().Count(); },
      [this](int digsLeft) {
        // Lights go out from the end: with two digs left, images 0 and 1 stay and image 2 is
        // hidden.
        for (int index = 0; index < std::ssize(m_Images); ++index) m_Images[index]->SetActive(index < digsLeft);
      });
  m_Header->SetText(LocaleManager::Get("UI_DESC_12020"));
  m_Label->SetText("0");
}

void RaidState::AddValue(int64_t value) {
  // A sum too large for the type stops at its limit instead of wrapping round.
  m_Value = SaturatedAdd(m_Value, value);
  m_Label->SetText(FormatNumber(m_Value));
  tween::PunchScale(GetNode(), 0.06f, 0.3);
}

void RaidResult::Start() {
  InitTitle();
  InitBrag(*m_Brag, RaidManager::Instance().ShareUrl());
  InitConfirm();
}

void RaidResult::InitTitle() {
  m_Title->SetActive(RaidManager::Instance().IsPerfect());
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11110"));
}

void RaidResult::InitConfirm() {
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  // The parent is the row of buttons, so both spring up together.
  kit::PopIn(*m_Confirm->GetNode().Parent());
}

}  // namespace orbit
