/*
 * Plays the coin, shield and spin effects and calls back when each is over. Coins simply wait for
 * a fixed second. Shields start from an event in the animator's Begin clip, which launches a
 * coroutine that sends off the small shields, then the big one, and ends in Complete(). The spin
 * effect runs a timed fade of the blind beside a flight that ends in Reset(), which hides it until
 * the next Show().
 */
#include "slot/view/result_effects.h"

#include <algorithm>

#include "foundation/counts.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr const char* kShowerSounds[] = {"sfx_matching_coin1", "sfx_matching_coin2", "sfx_matching_coin3", "sfx_matching_coin4"};

std::optional<int> ShowerOf(PayTableType type) {
  switch (type) {
    case PayTableType::SMALL_COIN_1:
    case PayTableType::BIG_COIN_1: return 0;
    case PayTableType::SMALL_COIN_2:
    case PayTableType::BIG_COIN_2: return 1;
    case PayTableType::SMALL_COIN_3: return 2;
    case PayTableType::BIG_COIN_3: return 3;
    default: return std::nullopt;
  }
}

}  // namespace

void CoinEffectView::Show(PayTableType type, Callback<> onCompleted) {
  // A type without a shower still gets its callback after the second, so the caller's flow goes
  // on.
  if (const auto shower = ShowerOf(type)) {
    PlaySound(kShowerSounds[*shower]);
    m_Particles[*shower]->Play();
  }
  After(*this, 1, onCompleted);
}

void CoinEffectView::Hide() {
  for (ParticleManager* shower : m_Particles) shower->SetActive(false);
}

Task<> SingleShieldStoringView::Play(std::vector<Vec2> wayPoints) {
  tween::Scale(*m_Shield, 0.35f, m_Duration).SetEase(Ease::InQuart);
  co_await tween::Path(*m_Shield, wayPoints, m_Duration).SetEase(Ease::InQuart);
  // The callback goes first, as this component lives on the node that is destroyed next.
  OnCompleted();
  GetNode().Destroy();
}

void ShieldEffectView::Awake() {
  m_Blind->SetActive(false);
  m_Layout->SetActive(false);
  m_Animator->OnEvent(*this, "MoveStart", [this] { MoveStart(); });
}

void ShieldEffectView::Show(int amount, int excessAmount, Callback<> onCompleted) {
  m_Amount = amount;
  m_ExcessAmount = excessAmount;
  m_Completed = std::move(onCompleted);
  m_Blind->SetActive(true);
  m_Layout->SetActive(true);
  m_Animator->Play("Begin");
}

Task<> ShieldEffectView::SpawnSingleShield() {
  const std::vector<Vec2> path = GetWayPoints();
  // The result line shows the whole amounts; no more shields fly than the eye can follow.
  const int shields = static_cast<int>(OneByOne(m_Amount));
  co_await CreateShield(path, shields, false);
  co_await CreateShield(path, static_cast<int>(std::min(OneByOne(m_ExcessAmount), kMostOneByOne - shields)), true);
  // The big shield leaves about 0.6 seconds after the last small one and flies for the same 1.5
  // seconds, so it lands last.
  co_await Delay(0.5);
  m_Animator->SetTrigger("End");
  PlaySound("sfx_shield_move");
  co_await tween::Path(*m_Shield, path, m_Duration).SetEase(Ease::InQuart);
  Complete();
}

Task<> ShieldEffectView::CreateShield(std::vector<Vec2> wayPoints, int amount, bool isExceeded) {
  // Leaves one shield out for the big one: an amount of 3 launches two, and an amount of 1 or less
  // launches none.
  while (--amount > 0) {
    auto* shield = m_SmallShields->Add<SingleShieldStoringView>("SmallShield");
    shield->OnCompleted = {*this, [this, isExceeded] { OnShieldStored(isExceeded); }};
    // Not awaited, so the flights overlap and start 0.1 seconds apart.
    shield->Play(wayPoints);
    co_await Delay(0.1);
  }
}

std::vector<Vec2> ShieldEffectView::GetWayPoints() const {
  std::vector<Vec2> points;
  for (const Node* point : m_WayPoints) points.push_back(point->WorldPosition());
  return points;
}

void ShieldEffectView::Complete() {
  m_Blind->SetActive(false);
  m_Layout->SetActive(false);
  // The flight left the shield at the counter; the next Show() needs it back in the middle.
  m_Shield->SetPosition({0, 0});
  m_Animator->Play("None");
  OnShieldStored(m_ExcessAmount > 0);
  m_Completed();
}

void SpinEffectView::Show(Callback<> onCompleted) {
  m_Completed = std::move(onCompleted);
  m_Blind->SetActive(true);
  m_Layout->SetActive(true);
  kit::PopIn(*m_Layout);
  Sequence(*this)
      .Append(tween::Fade(*m_Blind, 0.7f, 0.166).SetEase(Ease::InOutQuad))
      .AppendInterval(0.8)
      .Append(tween::Fade(*m_Blind, 0, 0.5).SetEase(Ease::InOutQuad));
  // The flight starts at 0.66 + 0.5 = 1.16 seconds and ends at 1.66, by when the blind has faded
  // out, at 0.166 + 0.8 + 0.5 = 1.466.
  After(*this, 0.66, [this] { OnStartMove(); });
}

Task<> SpinEffectView::StartStoring() {
  co_await Delay(0.5);
  tween::Scale(*m_Layout, 0.2f, 0.5);
  co_await tween::Path(*m_Layout, GetWaypoints(), 0.5);
  OnCompleted();
}

std::vector<Vec2> SpinEffectView::GetWaypoints() const {
  std::vector<Vec2> points;
  for (const auto& point : m_Waypoints->Children()) points.push_back(point->WorldPosition());
  // Read when the flight starts, so SetDestination() has to be called before then.
  points.push_back(m_Destination);
  return points;
}

void SpinEffectView::OnCompleted() {
  m_Completed();
  Reset();
}

void SpinEffectView::Reset() {
  m_Blind->SetActive(false);
  m_Layout->SetActive(false);
  m_Layout->SetPosition({0, 0});
}

}  // namespace orbit
