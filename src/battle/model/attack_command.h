// The server commands of an attack.
#pragma once

#include "battle/model/attack_manager.h"
#include "engine/core/task.h"

namespace orbit::AttackCommand {

// Makes the player whom the server offers both the target and the random target.
Task<> Entry();
// Gives the user id of the player whom the server offers.
Task<int> GetTarget();
// Makes that player, with their planet, the target.
Task<UserEntity> Pick(AttackTargetType type, int id);
// Attacks the target's part with that number.
Task<> Attack(int index);
Task<UserList> GetRevenges();

}  // namespace orbit::AttackCommand
