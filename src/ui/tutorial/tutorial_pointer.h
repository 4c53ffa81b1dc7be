// Marks a control that a tutorial step can point at.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orbit {

class TutorialPointer : public Component {
 public:
  explicit TutorialPointer(std::string key) : m_Key(std::move(key)) {}

  const std::string& Key() const { return m_Key; }

 private:
  std::string m_Key;
};

}  // namespace orbit
