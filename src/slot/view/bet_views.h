// The bet button with its super-bet badge and toast, and the toast that follows each change of the bet.
#pragma once

#include "ui/view.h"

namespace orbit {

class UIBetBoard : public Component {
 public:
  // From now on it announces the super bets on offer.
  void Initialize() { InitToast(); }

 private:
  void Build() override;
  void Awake() override;
  void Start() override { InitButton(); }
  void InitButton();
  void InitToast();
  void UpdateToast(int value);
  void Change();

  ExpandButton* m_Button = nullptr;
  ComponentGroup* m_Badge = nullptr;
  ComponentGroup* m_Toast = nullptr;
  Node* m_Effect = nullptr;
  Scope m_Offers{*this};
  Scope m_Disposable{*this};
};

class BetToast : public Component {
 public:
  void Show(int bet);
  void Hide() { m_Image->SetActive(false); }

 private:
  void Build() override;
  void Awake() override { Hide(); }
  void Start() override;

  Image* m_Image = nullptr;
  Label* m_Label = nullptr;
  Scope m_Disposable{*this};
};

}  // namespace orbit
