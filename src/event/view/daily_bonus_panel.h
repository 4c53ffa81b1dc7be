// The daily bonus: the player picks one of the cubes, and may pick once more after an advert.
#pragma once

#include "ui/windows/panel.h"

namespace orbit {

class DailyBonusItemView;
class ParticleManager;

class DailyBonusPanel : public Panel<DailyBonusPanel> {
 public:
  enum class eSelectedState { None, Intro, Wait, Select, Result };

 private:
  void Build() override;
  void OnStart() override;
  void OnRelease() override;

  void SetState(eSelectedState state);
  void ShowAmounts();
  void Shuffle();
  void UpdateTimer();
  // False once the countdown has run out, when the text stays as it is.
  bool WriteTimer();
  Task<> OnSelect(DailyBonusItemView* view, int position);

  Button* m_Close = nullptr;
  Label* m_Title = nullptr;
  Label* m_Label = nullptr;
  Label* m_Timer = nullptr;
  ExpandButton* m_Start = nullptr;
  ExpandButton* m_Watch = nullptr;
  Image* m_CoinIcon = nullptr;
  std::vector<DailyBonusItemView*> m_ItemViews;
  ParticleManager* m_CoinFx = nullptr;
  eSelectedState m_IsSelectedState = eSelectedState::None;
};

}  // namespace orbit
