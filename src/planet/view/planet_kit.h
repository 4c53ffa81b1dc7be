// The pieces of layout that the planet screens share.
#pragma once

#include "ui/kit/kit.h"

namespace orbit {

class PlanetObject;

// The slots of the strip, the cells of the upgrade popup and the rows of the laboratory.
inline constexpr int kPartCount = 5;
// Where the slot and the cell at a position lie across the screen.
inline float PartColumnX(int position) { return (position - kPartCount / 2) * 200.f; }

std::string PartIconKey(int planetId, int part);
// In a smaller type when it is very long.
void ShowPrice(ExpandButton& button, int64_t price);

namespace kit {

PlanetObject* Globe(Node& parent, Vec2 position, float scale);
// The name of a layer's planet, between the event columns.
ComponentGroup* PlanetName(Node& screen);
// A gold banner that springs in at the top of a celebration.
Label* Banner(Node& page);
void ThrowConfetti(Node& page);
// A rocket that points upwards and trails sparks.
Node& Rocket(Node& parent, Vec2 position, float size);

}  // namespace kit
}  // namespace orbit
