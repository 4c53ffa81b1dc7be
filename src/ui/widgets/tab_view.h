// A tab bar, built at run time from a list of texts.
#pragma once

#include "ui/widgets/expand_button.h"

namespace orbit {

class TabItemView : public Component {
 public:
  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  void SetIsOn(bool on);
  void SetText(std::string text) { m_Button->SetText(std::move(text)); }
  void UpdateLayout();

 private:
  void Build() override;

  ExpandButton* m_Button = nullptr;
  bool m_IsOn = true;
};

class TabView : public Component {
 public:
  // The tabs share the bar's width, and their nodes are named "0", "1" and so on.
  void Set(const std::vector<std::string>& texts);

  int Value() const { return m_Value; }
  // Raises no event.
  void SetValue(int index);
  // Tells the index of every tapped tab, the selected one too.
  const Signal<int>& OnValueChanged() const { return m_ValueChanged; }
  void UpdateItems();

 private:
  void Build() override { m_Content = &GetNode().AddChild("Content"); }

  Node* m_Content = nullptr;
  int m_Value = 0;
  std::vector<TabItemView*> m_ItemViews;
  Signal<int> m_ValueChanged;
};

}  // namespace orbit
