// A row with a label and a check box.
#pragma once

#include "ui/widgets/expand_button.h"

namespace orbit {

class CheckMarkView : public Component {
 public:
  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  bool IsCheck() const { return m_Check->IsEnabled(); }
  void SetIsCheck(bool checked) { m_Check->SetActive(checked); }
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }

 private:
  void Build() override;

  Button* m_Button = nullptr;
  Image* m_Check = nullptr;
  Label* m_Label = nullptr;
};

}  // namespace orbit
