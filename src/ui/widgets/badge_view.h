// A count on the corner of a button. It is hidden at 0 and shows at most 99.
#pragma once

#include "engine/ui/label.h"

namespace orbit {

class BadgeView : public Component {
 public:
  void SetValue(int value);
  // Follows a count that is read each frame.
  void Follow(std::function<int()> count);

 private:
  void Build() override;

  Label* m_Label = nullptr;
};

}  // namespace orbit
