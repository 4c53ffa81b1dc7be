// The side button of one event or offer: its icon and, once they are given, its name and its countdown.
#pragma once

#include "event/model/countdown.h"
#include "ui/view.h"

namespace orbit {

class EventButtonView : public Component {
 public:
  static constexpr Vec2 kSize{164, 184};

  // `item` is the event or the offer, which the button keeps.
  explicit EventButtonView(std::shared_ptr<const Owner> item) : m_Item(std::move(item)) {}

  const Owner& Item() const { return *m_Item; }
  int Index() const { return m_Index; }
  void SetIndex(int index) { m_Index = index; }

  void SetIcon(Sprite icon);
  // An empty text hides the label.
  void SetText(const std::string& text);
  void SetTimer(int64_t seconds);
  void Follow(const Countdown& countdown);
  // Shows the button, with a spring.
  void Appear();

  const Signal<>& OnClick() const { return m_Button->OnClick(); }

 private:
  void Build() override;
  void Awake() override;

  std::shared_ptr<const Owner> m_Item;
  Node* m_Body = nullptr;
  Button* m_Button = nullptr;
  Image* m_Icon = nullptr;
  ComponentGroup* m_Label = nullptr;
  ComponentGroup* m_Timer = nullptr;
  int m_Index = 0;
};

}  // namespace orbit
