// The menu button with its badge, and the side menu that it opens.
#pragma once

#include "ui/view.h"

namespace orbit {

class BadgeView;
class MenuItem;
class MenuWindowView;

class UIMenu : public Component {
 public:
  void Show();
  void Hide(bool isAnimation);

 private:
  void Build() override;
  void Start() override;
  void OnClickBack();
  void UpdateBadge();
  Task<> LinkFacebook();

  Button* m_Button = nullptr;
  BadgeView* m_Badge = nullptr;
  MenuWindowView* m_View = nullptr;
  Button* m_Close = nullptr;
  ExpandButton* m_Login = nullptr;
};

}  // namespace orbit
