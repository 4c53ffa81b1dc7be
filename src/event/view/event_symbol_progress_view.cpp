/*
 * Draws the progress of a symbol event and, on the game screen, follows the event that is running.
 * UIEventSymbolProgress picks the event, loads its art and passes its changes on;
 * EventSymbolProgressView draws them, either at once through Show and SetGauge or animated through
 * Advance. m_Shown holds the progress drawn last, which Advance compares with the new one.
 */
#include "event/view/event_symbol_progress_view.h"

#include "event/model/event_manager.h"
#include "event/model/event_symbol_model.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {

void EventSymbolProgressView::Build() {
  Node& root = GetNode();
  // The parts are measured in heights, so the view keeps its proportions: at a height of 100 the
  // symbol is 130 wide and the gauge starts 60 from the left.
  const float height = root.Size().y;
  m_GaugeView = root.Add<GaugeView>(
      "GaugeView", Stretched({height * 0.6f, height * 0.12f, height * 0.7f, height * 0.12f}), "ui/gauge_gold");
  m_Symbol = kit::Picture(root, "Symbol", {}, AtLeft(height * 0.55f, Vec2(height * 1.3f)));
  m_RewardView =
      root.Add<NewRewardView>("RewardView", AtRight(height * 0.7f, {height * 1.9f, height * 1.6f}, -height * 0.1f));
  ParticleSettings sparks = kit::Sparks(kit::Ice);
  sparks.Burst = 10;
  sparks.Speed = {300, 600};
  sparks.Size = {24, 48};
  m_Sparks = root.Add<ParticleManager>("Sparks", AtLeft(height * 0.55f, {0, 0}), sparks);
}

void EventSymbolProgressView::Show(const EventSymbolModel& event) {
  SetActive(true);
  SetSymbol(event.Settings()->Symbol);
  SetGauge(event.Progress());
  SetReward(event.Reward().get());
}

void EventSymbolProgressView::SetGauge(const Progress& progress) {
  // A fill animation still running would overwrite the new value with its next step.
  m_Filling.Kill();
  m_Shown = progress;
  m_GaugeView->SetValue(progress);
}

void EventSymbolProgressView::SetReward(const IReward* reward) { ShowReward(*m_RewardView, reward); }

void EventSymbolProgressView::Advance(const Progress& progress) {
  if (progress == m_Shown) return;
  Image& fill = m_GaugeView->GetImage();
  // Read before SetGauge changes the fill. With the same Max the gauge grows from where it stands,
  // say from 3 of 10 to 5 of 10; with another Max a new step has begun and it fills from empty.
  const float from = progress.Max == m_Shown.Max ? fill.FillAmount() : 0;
  SetGauge(progress);
  m_Filling = tween::To(fill, from, fill.FillAmount(), 0.4, [&fill](double amount) { fill.SetFillAmount(amount); });
  // SetGauge has put the fill at its end, where the tween read its target. Without this line the
  // end would show before the animation starts.
  fill.SetFillAmount(from);

  Node& symbol = m_Symbol->GetNode();
  // Stops a bounce that is still under way, so that two tweens do not pull at the same scale.
  tween::Kill(symbol);
  symbol.SetScale(1.5f);
  tween::Scale(symbol, 1, 0.4).SetEase(Ease::OutBack);
  m_Sparks->Play();
}

void UIEventSymbolProgress::Build() { m_ProgressView = GetNode().Add<EventSymbolProgressView>("ProgressView"); }

void UIEventSymbolProgress::Start() {
  EventManager& events = EventManager::Instance();
  const auto running = events.GetItem<EventSymbolModel>(EventType::SYMBOL);
  if (running && !running->IsCompleted()) Initialize(running);
  events.OnEventBegin().Subscribe(*this, [this](const std::shared_ptr<IEvent>& event) {
    if (auto begun = std::dynamic_pointer_cast<EventSymbolModel>(event)) Initialize(std::move(begun));
  });
}

Task<> UIEventSymbolProgress::Initialize(std::shared_ptr<EventSymbolModel> event) {
  // Only the latest event is followed: the end of one must not hide the next, which may begin in the same second.
  const Life following = m_Following.Renew().Lifetime();
  m_ProgressView->SetActive(false);
  event->OnEnd().Subscribe(m_Following, [this] {
    // This also ends `following`, so art that is still loading cannot bring the view back after
    // the event's end.
    m_Following.Renew();
    m_ProgressView->SetActive(false);
  });
  event->OnValueChanged().Subscribe(m_Following, [this](Progress progress) { m_ProgressView->Advance(progress); });
  event->OnRewardChanged().Subscribe(m_Following,
                                     [this](const auto& reward) { m_ProgressView->SetReward(reward.get()); });

  co_await event->LoadSettings();
  // The event may have ended, or another may have taken its place, during the load.
  if (!following.IsAlive()) co_return;
  // Reads the event's present state, and so includes changes that came while the art was loading.
  m_ProgressView->Show(*event);
  kit::PopIn(m_ProgressView->GetNode());
}

}  // namespace orbit
