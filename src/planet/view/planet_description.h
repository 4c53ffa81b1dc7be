// A planet's data asset: which pictures it is made of, and where they stand. Positions are from the globe's centre.
#pragma once

#include "engine/core/math.h"
#include "foundation/record.h"

namespace orbit {

struct PlanetPlacedRecord : Record {
  using Record::Record;

 protected:
  Vec2 Point(std::string_view key) const {
    const auto values = Key(key).As<std::vector<double>>();
    return values.size() == 2 ? Vec2(values[0], values[1]) : Vec2(0);
  }
};

struct PlanetPieceDescription : PlanetPlacedRecord {
  using PlanetPlacedRecord::PlanetPlacedRecord;
  Vec2 Position = Point("Position");  // Of the middle of the picture's bottom edge.
  double Rotation = Key("Rotation");
  double Scale = Key("Scale");
  std::string Complete = Key("Complete");
  std::string Unbuilt = Key("Unbuilt");  // Empty for a piece that does not show before it is built.
};

struct PlanetPartDescription : PlanetPlacedRecord {
  using PlanetPlacedRecord::PlanetPlacedRecord;
  std::string Kind = Key("Kind");
  Vec2 Target = Point("Target");
  std::vector<PlanetPieceDescription> Pieces = Key("Pieces");
  double Speed = KeyOr("Speed", 1.0);
  double MinAngle = Key("MinAngle");
  double MaxAngle = Key("MaxAngle");
};

struct PlanetDescription : Record {
  using Record::Record;
  std::string Halo = Key("Halo");
  std::string Globe = Key("Globe");
  std::vector<PlanetPartDescription> Parts = Key("Parts");
};

}  // namespace orbit
