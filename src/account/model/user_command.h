// The server commands about players: one's own picture, another player's planet, and the spin advert's reward.
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "slot/model/reward.h"
#include "slot/model/user_model.h"

namespace orbit::UserCommand {

Task<> Update(ProfileType type, int profileId);
Task<std::shared_ptr<UserModel>> GetUserInfo(int userId);
Task<RewardList> ReceiveSpinAd();

}  // namespace orbit::UserCommand
