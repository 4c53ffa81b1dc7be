/*
 * Looks up a waiting sender by place in the list.
 */
#include "social/model/gift_manager.h"

#include "foundation/collections.h"

namespace orbit {

std::shared_ptr<UserModel> SpinReceivedManager::Find(int index) const { return orbit::Find(m_Items, index); }

}  // namespace orbit
