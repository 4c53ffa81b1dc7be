// The rows and the status bar of the laboratory.
#pragma once

#include <array>

#include "ui/view.h"

namespace orbit {

class GaugeView;

// One grade of a part, with the stars that it gives.
class LaboratoryStarView : public Component {
 public:
  void SetIsOn(bool isOn) { m_Image->SetSprite(m_Sprites[isOn]); }
  void SetValue(int stars) { m_Label->SetText(fmt::format("+{0}", stars)); }

 private:
  void Build() override;

  std::array<Sprite, 2> m_Sprites;
  Image* m_Image = nullptr;
  Label* m_Label = nullptr;
};

class LaboratoryItemView : public Component {
 public:
  // The part's number.
  int Index = 0;

  const Signal<>& OnUpgrade() const { return m_Upgrade->OnClick(); }
  const Signal<>& OnRepair() const { return m_Repair->OnClick(); }

  Task<> Load(std::string key);
  void SetName(std::string name) { m_PartName->SetText(std::move(name)); }
  void SetStars(const std::vector<int>& stars);
  void SetValue(int grade, int count);

  // Hide, and then one of the other three.
  void Hide();
  void SetUpgradePrice(int64_t price);
  void SetRepairPrice(int64_t price);
  void SetIsCompleted(bool isCompleted);

 private:
  void Build() override;

  Image* m_Part = nullptr;
  Image* m_Icon = nullptr;
  Label* m_PartName = nullptr;
  Label* m_Label = nullptr;
  std::vector<LaboratoryStarView*> m_StarViews;
  ExpandButton* m_Upgrade = nullptr;
  ExpandButton* m_Repair = nullptr;
  ComponentGroup* m_Completion = nullptr;
};

// The planet's stars, and at their end what they lead to.
class LaboratoryStatusView : public Component {
 public:
  // Carries the button.
  const Signal<Node&>& OnClick() const { return m_Click; }
  void SetIsSpecial(bool isSpecial);
  void SetIsCompleted(bool isCompleted);
  void SetValue(int current, int maximum);

 private:
  void Build() override;
  void Awake() override;

  GaugeView* m_Gauge = nullptr;
  Button* m_Button = nullptr;
  Image* m_Check = nullptr;
  Image* m_Card = nullptr;
  std::array<Sprite, 2> m_CardSprites;
  Signal<Node&> m_Click;
};

}  // namespace orbit
