/*
 * Shows the current raid target's picture, name and coins on a board that Build assembles and
 * Start connects to its sources. A bet change touches only the badge, while a target change
 * redraws the card through UpdateInfo. A plain Refresh redraws at once; an animated one also makes
 * RaidManager change the target while the board is down.
 */
#include "battle/view/raid_target_board.h"

#include "battle/model/raid_manager.h"
#include "foundation/format.h"
#include "slot/model/bet_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {
namespace {

// Build rests the board at this height and the animation comes back to it, so the two stay in
// step. Sinking covers 200 units, from -20 to -220.
constexpr float kRaisedY = -20;
constexpr float kSunkY = -220;

}  // namespace

void RaidTargetBoard::Build() {
  m_Board = &GetNode().AddChild("Board");
  m_Board->SetY(kRaisedY);
  Node& card = kit::Picture(*m_Board, "Card", "ui/slab_cream", Stretched({0, -20, 0, -20}))->GetNode();
  m_ProfileView = card.Add<ProfileView>("ProfileView", Anchored(kTopLeft, {96, -92}, {128, 128}));
  kit::Picture(card, "Pickaxe", "icon/pickaxe", Anchored(kTopLeft, {20, -18}, {84, 84}));
  m_UserName = kit::Text(card, "UserName", kit::Paper.Left().Sized(40), Anchored(kTopLeft, {356, -58}, {350, 52}));
  kit::Picture(card, "CoinIcon", "icon/coin", Anchored(kTopLeft, {206, -122}, {56, 56}));
  m_Coin = kit::Text(card, "Coin", kit::Prize.Left().Sized(54), Anchored(kTopLeft, {390, -122}, {296, 68}));
  m_Badge = kit::Plate(card, "Badge", kit::Red, Anchored(kTopRight, {-90, -6}, {200, 64}));
}

void RaidTargetBoard::Start() {
  BetManager::Instance().OnValueChanged().Subscribe(*this, [this](int value) { UpdateBet(value); });
  // Any reply may name another target, a spin's after a planet is completed for one.
  RaidManager::Instance().OnTargetChanged().Subscribe(*this, [this] { UpdateInfo(); });
  Refresh(false);
}

void RaidTargetBoard::Refresh(bool isAnimated) {
  if (!isAnimated) return UpdateInfo();
  Sequence(*this)
      .Append(tween::MoveY(*m_Board, kSunkY, 0.4))
      .AppendCallback([this] {
        // The switch sits between the two moves, so the old target is not replaced until the board
        // has finished sinking.
        RaidManager::Instance().ChangeTarget();
        UpdateInfo();
      })
      .AppendInterval(0.3)
      .Append(tween::MoveY(*m_Board, kRaisedY, 0.4));
}

void RaidTargetBoard::UpdateInfo() {
  const UserModel& target = *RaidManager::Instance().Target();
  // Every spin names the target again; the picture is reloaded only for another one.
  if (std::exchange(m_ShownProfile, target.ProfilePath()) != target.ProfilePath()) {
    // The first call gets here too: an unset optional differs from every path, even an empty one.
    m_ProfileView->SetValue(target.ProfilePath());
  }
  m_UserName->SetPlainText(target.UserName());
  m_Coin->SetText(FormatNumber(target.Coin()));
}

void RaidTargetBoard::UpdateBet(int value) {
  m_Badge->SetActive(value != 1);
  m_Badge->SetText(LocaleManager::Get("UI_DESC_12003", value));
}

}  // namespace orbit
