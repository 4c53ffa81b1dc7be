// The side button of one event or offer: its icon and, once they are given, its name and its countdown.
#pragma once

#include "event/model/countdown.h"
#include "ui/view.h"

namespace orbit {

class EventButtonView : public Component {
 public:
  static constexpr Vec2 kTallSize{164, 184};
  static constexpr Vec2 kWideSize{256, 84};

  // `item` is the event or the offer, which the button keeps.
  explicit EventButtonView(std::shared_ptr<const Owner> item) : m_Item(std::move(item)) {}

  const Owner& Item() const { return *m_Item; }
  int Index() const { return m_Index; }
  void SetIndex(int index) { m_Index = index; }

  void SetIcon(Sprite icon);
  // An empty text hides the label.
  void SetText(const std::string& text);
  bool HasText() const { return m_Label->IsActive(); }
  void SetTimer(int64_t seconds);
  void Follow(const Countdown& countdown);
  // Shows the button, with a spring.
  void Appear();

  // A tall button has its name over the icon and its countdown below. A wide one has both beside a smaller icon.
  void SetIsWide(bool isWide);

  const Signal<>& OnClick() const { return m_Button->OnClick(); }

 private:
  void Build() override;
  void Awake() override;
  void PlaceParts();

  std::shared_ptr<const Owner> m_Item;
  Node* m_Body = nullptr;
  Button* m_Button = nullptr;
  Node* m_Tile = nullptr;
  Image* m_Icon = nullptr;
  ComponentGroup* m_Label = nullptr;
  ComponentGroup* m_Timer = nullptr;
  int m_Index = 0;
  bool m_IsWide = false;
};

}  // namespace orbit
