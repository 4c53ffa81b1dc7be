// A player's picture on a plate. A default face stands in until the picture arrives, and when there is none.
#pragma once

#include "engine/ui/image.h"

namespace orbit {

class ProfileView : public Component {
 public:
  void SetValue(const std::string& url);
  Image& Border() const { return *m_Border; }

 private:
  void Build() override;

  Image* m_Image = nullptr;
  Image* m_Border = nullptr;
};

}  // namespace orbit
