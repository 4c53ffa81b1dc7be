/*
 * Sends the developer requests and passes each reply to the managers whose state it changes. The
 * callbacks build on MirrorUser: MirrorEvents and SetLevel call it first and then update further
 * managers from the same reply. AddSpecialPlanet does without it and updates the album and the
 * special planets.
 */
#include "cheat/model/cheat_command.h"

#include "card/model/card_command.h"
#include "event/model/daily_bonus_manager.h"
#include "event/model/event_manager.h"
#include "network/network_manager.h"
#include "planet/model/minion_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "slot/model/user_manager.h"

namespace orbit::CheatCommand {
namespace {

void MirrorUser(const Json& result) { UserManager::Instance().Set(result, true); }

void MirrorEvents(const Json& result) {
  MirrorUser(result);
  EventManager::Instance().Set(result);
}

}  // namespace

Task<> AddCoin() { co_await NetworkManager::Instance().Request(9992, nullptr, MirrorUser); }

Task<> AddSpin() { co_await NetworkManager::Instance().Request(9991, nullptr, MirrorUser); }

Task<> ResetDailyBonus() {
  co_await NetworkManager::Instance().Request(9994, nullptr, MirrorUser);
  // Runs only after the awaited request has returned; if that throws, the manager keeps its state.
  DailyBonusManager::Instance().Reset();
}

Task<> ResetDailyReward() { co_await NetworkManager::Instance().Request(10000, nullptr, MirrorEvents); }

Task<> ResetRewardCalendar() { co_await NetworkManager::Instance().Request(10001, nullptr, MirrorEvents); }

Task<> SetLevel(int level) {
  // A level change touches three managers, so the one reply is handed to the user, the planets and
  // the minions in turn.
  co_await NetworkManager::Instance().Request(10003, {{"level", level}}, [](const Json& result) {
    MirrorUser(result);
    PlanetManager::Instance().Set(result);
    MinionManager::Instance().Set(result);
  });
}

Task<> AddSpecialPlanet(int itemId) {
  co_await NetworkManager::Instance().Request(9995, {{"pid", itemId}}, [](const Json& result) {
    CardCommand::MirrorAlbum(result);
    SpecialPlanetManager::Instance().Set(result);
  });
}

}  // namespace orbit::CheatCommand
