/*
 * Shows the spin count and the refill countdown, and charges spins when the countdown runs out. A
 * change goes from UserManager through SetValue, which draws it at once or, after WaitForGain,
 * parks it in m_Target until SpinGainEffect counts up to it. WaitForGain must therefore come
 * before the change and SpinGainEffect after it. ShowValue ends any wait or count.
 */
#include "slot/view/spin_gauge.h"

#include "app/services/config_manager.h"
#include "app/services/time_manager.h"
#include "slot/model/user_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {
namespace {

constexpr const char* kCountSound = "sfx_spin_guage";

}  // namespace

void SpinGauge::Build() {
  Node& root = GetNode();
  m_Gauge = root.Add<GaugeView>("Gauge", Stretched(), "ui/gauge_blue");
  m_Timer = kit::Text(root, "Timer", kit::Hint, AtBottom(-96, {620, 56}, 80));
  m_Icon = &kit::Picture(root, "Icon", "icon/spin", AtLeft(-4, {104, 104}, 4))->GetNode();

  ParticleSettings spark = kit::Twinkles();
  spark.Rate = 24;
  m_GaugeParticle = root.Add<ParticleSystem>("GaugeParticle", AtLeft(0, {24, 60}), spark);
  m_AddGaugeParticle = root.Add<ParticleSystem>("AddGaugeParticle", Inset(20), kit::Sparks(kit::Ice));
  m_TweenTxt = kit::Text(root, "Gain", kit::Huge.Colored(kit::Ice), AtTop(-70, {460, 130}));
}

void SpinGauge::Start() {
  const auto refresh = [this] {
    UpdateTimer();
    UpdateGauge();
  };
  UserManager::Instance().OnSpinChanged().Subscribe(*this, refresh);
  UserManager::Instance().OnSpinCharged().Subscribe(*this, refresh);
  Every(*this, 1, [this] { UpdateTimer(); });
  refresh();
}

void SpinGauge::UpdateTimer() {
  UserManager& user = UserManager::Instance();
  if (user.Spin() >= user.MaxSpin()) return m_Timer->SetText(LocaleManager::Get("UI_DESC_12002"));

  // The charge falls due one interval after SpinRechargeTime. With 125 seconds left the label
  // reads 02:05.
  const int64_t remaining =
      user.SpinRechargeTime() + ConfigManager::SpinChargeIntervalUnitByMinute * 60 - TimeManager::CurrentTimestamp();
  if (remaining <= 0) {
    PlaySound("sfx_spin_charge");
    return user.ChargeSpin();
  }
  // The whole hour reads 60:00.
  m_Timer->SetText(LocaleManager::Get("UI_DESC_12008", ConfigManager::SpinChargeAmount,
                                      fmt::format("{:02}:{:02}", remaining / 60, remaining % 60)));
}

void SpinGauge::UpdateGauge() { SetValue(UserManager::Instance().Spin(), UserManager::Instance().MaxSpin()); }

void SpinGauge::SetValue(int current, int maximum) {
  m_TweenTxt->SetActive(false);
  // The first change spends the flag, so a second one before the effect is drawn at once and drops
  // the parked target.
  if (std::exchange(m_WaitCount, false)) {
    m_Target = current;
    m_MaxCount = maximum;
  } else {
    ShowValue(current, maximum);
  }
}

void SpinGauge::ShowValue(int current, int maximum) {
  if (m_Target) AudioManager::Instance().Stop(kCountSound);
  m_Target.reset();
  // A count still running would overwrite the value drawn below.
  m_CountUp.Kill();
  m_GaugeParticle->SetActive(false);
  m_PrevCount = current;
  m_MaxCount = maximum;
  m_Gauge->SetValue(current, maximum);
}

void SpinGauge::SpinGainEffect(int amount) {
  PlaySound(kCountSound);
  m_AddGaugeParticle->Play();
  tween::PunchScale(*m_Icon, 0.5f, 0.5, 6);

  Node& text = m_TweenTxt->GetNode();
  m_TweenTxt->SetText(fmt::format("+{0}", amount));
  text.SetActive(true);
  tween::Kill(text);
  kit::PopIn(text).OnComplete({*this, [this] { OnCompletTween(); }});
  // Without a parked change there is nothing to count, and only the effects play.
  if (m_Target) CountUp();
}

void SpinGauge::CountUp() {
  const float maximum = std::max(m_MaxCount, 1);
  m_GaugeParticle->SetActive(true);
  // Marks where the count will end: for 30 of 50 on a gauge 600 wide, 0.6 * 600 - 20 = 340.
  // Targets above the maximum stay at the full end.
  m_GaugeParticle->GetNode().SetX(std::min(*m_Target / maximum, 1.f) * GetNode().Size().x - 20);

  const auto show = [this, maximum](double shown) {
    // The count is rounded up but the fill is not: at 20.3 of 50 they are 21 and 0.406. The fill
    // is set last so that the exact value stands.
    m_Gauge->SetValue(std::ceil(shown), m_MaxCount);
    m_Gauge->GetImage().SetFillAmount(shown / maximum);
  };
  // At 10 spins per second, 20 to 50 takes 3 seconds. A target below the old count gives a
  // duration of 0.
  m_CountUp = tween::To(*this, m_PrevCount, *m_Target,
                        std::max<int64_t>(int64_t{*m_Target} - m_PrevCount, 0) / m_AddCountSpeed, show)
                  .SetEase(Ease::Linear)
                  .OnComplete({*this, [this] { ShowValue(*m_Target, m_MaxCount); }});
}

void SpinGauge::OnCompletTween() {
  After(*this, 0.5, [this] { TweenBackward(); });
}

void SpinGauge::TweenBackward() {
  tween::Scale(m_TweenTxt->GetNode(), 0, 0.35).SetEase(Ease::InBack).OnComplete({*this, [this] {
                                                                                   m_TweenTxt->SetActive(false);
                                                                                 }});
}

}  // namespace orbit
