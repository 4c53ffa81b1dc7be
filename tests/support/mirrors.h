// Compares what the client knows with the sandbox's state of the player.
#pragma once

#include <nlohmann/json.hpp>

namespace orbit {

class PlanetModel;

void ExpectSamePlanet(const PlanetModel& planet, const nlohmann::json& parts);
void ExpectSamePlayer(const nlohmann::json& state);
void ExpectSamePlanets(const nlohmann::json& state);
void ExpectSameCards(const nlohmann::json& state);
// The daily bonus, and the days of the daily reward and the reward calendar.
void ExpectSameDays(const nlohmann::json& state);

}  // namespace orbit
