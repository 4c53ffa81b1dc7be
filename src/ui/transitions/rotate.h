// Turns a decoration about its upright axis, which on a flat screen narrows and mirrors it.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace orbit {

class Rotate : public Component {
  static constexpr float kDegreesPerSecond = 100;

  void Build() override { RequestUpdates(); }

  void Update() override {
    m_Angle = std::fmod(m_Angle + kDegreesPerSecond * Time::Delta(), 360.f);
    const float height = GetNode().Scale().y;
    GetNode().SetScale({height * std::cos(glm::radians(m_Angle)), height});
  }

  float m_Angle = 0;
};

}  // namespace orbit
