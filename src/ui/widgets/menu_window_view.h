// The body of the side menu, which slides in from the right over a dimmed screen.
#pragma once

#include "ui/view.h"

namespace orbit {

class MenuWindowView : public Component {
 public:
  void Show();
  void Hide(bool isAnimation, Callback<> onComplete = {});

  // False as soon as it slides away, so that the back key then reaches the window that an entry has opened.
  bool IsOpen() const { return IsEnabled() && !m_Leaving->IsActive(); }

  Node& Body() const { return *m_Body; }
  const Signal<>& OnBlindClick() const { return m_Blind->GetNode().Get<Button>()->OnClick(); }

 private:
  void Build() override;
  void Slide(float x, float dimming);

  Image* m_Blind = nullptr;
  Node* m_Body = nullptr;
  Node* m_Leaving = nullptr;
  Tween m_Slide;
};

}  // namespace orbit
