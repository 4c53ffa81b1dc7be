// A tappable area with an index.
#pragma once

#include "engine/ui/button.h"

namespace orbit {

class RegionView : public Component {
 public:
  explicit RegionView(int index) : m_Index(index) {}

  int Index() const { return m_Index; }
  const Signal<>& OnClick() const { return m_Button->OnClick(); }

 private:
  void Build() override { m_Button = GetNode().Attach<Button>(); }

  int m_Index;
  Button* m_Button = nullptr;
};

}  // namespace orbit
