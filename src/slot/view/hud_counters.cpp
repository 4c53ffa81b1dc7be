/*
 * Shows the player's amounts and keeps them in step with UserManager. Coins, spins and stars put
 * up their first value in Start. Coins, spins and shields then follow signals, while stars are
 * compared once a frame. A gain in coins or stars, or a newly shown shield, also punches its icon.
 */
#include "slot/view/hud_counters.h"

#include "foundation/counts.h"
#include "shop/view/shop_panel.h"
#include "slot/model/machine_manager.h"
#include "slot/model/user_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// The old punch is killed and the scale reset first, or quick repeats would start from a
// half-punched size.
void Bump(Node& icon) {
  tween::Kill(icon);
  icon.SetScale(1);
  tween::PunchScale(icon, 0.3f, 0.5, 6);
}

}  // namespace

void UICoin::Start() {
  InitButton();
  UserManager& user = UserManager::Instance();
  Settle(user.Coin());
  user.OnCoinChanged().Subscribe(*this, [this, &user](bool isAnimated) {
    // A count-up still running would go on writing to the label over the new amount.
    m_CountUpRoutine.Kill();
    isAnimated ? CoinCountUpRoutine(user.Coin()) : Settle(user.Coin());
  });
}

void UICoin::InitButton() {
  OnTap(m_Button, *this, [] {
    if (!MachineManager::Instance().IsValid()) return;
    LoadingIndicator::Show();
    ShopPanel::Show(ProductViewType::COIN);
  });
}

void UICoin::Settle(int64_t amount) {
  m_LastCoinAmount = amount;
  SetValue(amount);
}

void UICoin::CoinCountUpRoutine(int64_t newCoinAmount) {
  // The count starts from the last settled amount, as m_LastCoinAmount moves on in Settle alone.
  if (newCoinAmount > m_LastCoinAmount) Bump(*m_Icon);
  m_CountUpRoutine =
      tween::To(*this, m_LastCoinAmount, newCoinAmount, 0.5, [this](double shown) { SetValue(ToAmount(shown)); })
          .SetEase(Ease::Linear)
          .OnComplete({*this, [this, newCoinAmount] { Settle(newCoinAmount); }});
}

void UISpin::Start() {
  const UserManager& user = UserManager::Instance();
  SetValue(user.Spin());
  for (const Signal<int>* signal : {&user.OnSpinChanged(), &user.OnSpinCharged()}) {
    signal->Subscribe(*this, [this](int spin) { SetValue(spin); });
  }
}

void UIStar::Start() {
  const UserManager& user = UserManager::Instance();
  SetValue(user.Star());
  EveryFrame(*this, [this, &user, shown = user.Star()]() mutable {
    // The exchange returns the old number and stores the new one. With 4 shown and 5 owned, 4
    // differs from 5 and `shown` is already 5 for the label.
    if (std::exchange(shown, user.Star()) == user.Star()) return;
    PlaySound("sfx_currency_star");
    SetValue(shown);
    m_Particle->Play();
    Bump(*m_Icon);
  });
}

void UIShield::Start() {
  const UserManager& user = UserManager::Instance();
  user.OnMaxShieldChanged().Subscribe(*this, [this, &user](int maximum) {
    // The maximum goes first, because SetValue cuts the shield count to it.
    SetMaximum(maximum);
    SetValue(user.Shield());
  });
  user.OnShieldChanged().Subscribe(*this, [this](int value) { SetValue(value); });
  user.OnShieldExceeded().Subscribe(*this, [this] { m_ExcessEffect->Play(); });
}

void UIShield::SetValue(int value) {
  for (int index = 0; Node * icon : m_Icons) {
    // With a maximum of 3 and a value of 5, icons 0 to 2 show. Those already on are not punched
    // again.
    const bool isShown = index++ < std::min(m_Maximum, value);
    if (isShown && !icon->IsActive()) Bump(*icon);
    icon->SetActive(isShown);
  }
}

}  // namespace orbit
