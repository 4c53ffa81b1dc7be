/*
 * Content stays locked until the player's level reaches the level it asks for.
 */
#include "ui/widgets/content_lock.h"

#include "slot/model/user_manager.h"

namespace orbit {

bool IsContentLocked(ContentUnlockType type) { return UserManager::Instance().Level() < GameManager::GetContent(type); }

}  // namespace orbit
