// What a planet's character looks like, and how it walks around the globe.
#pragma once

#include "planet/view/planet_description.h"

namespace orbit {

class CharacterSettings {
 public:
  explicit CharacterSettings(const PlanetPartDescription& part)
      : m_DataAsset(part.Pieces.at(0)),
        m_StartPosition(m_DataAsset.Position),
        m_Speed(part.Speed),
        m_MinAngle(part.MinAngle),
        m_MaxAngle(part.MaxAngle) {}

  const PlanetPieceDescription& DataAsset() const { return m_DataAsset; }
  Vec2 StartPosition() const { return m_StartPosition; }
  // Degrees per second.
  float Speed() const { return m_Speed; }
  // The directions from the globe's centre at which it turns round.
  float MinAngle() const { return m_MinAngle; }
  float MaxAngle() const { return m_MaxAngle; }

 private:
  PlanetPieceDescription m_DataAsset;
  Vec2 m_StartPosition;
  float m_Speed;
  float m_MinAngle;
  float m_MaxAngle;
};

}  // namespace orbit
