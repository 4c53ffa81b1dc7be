#include "foundation/debug_x.h"
#include "network/network_manager.h"

namespace orbit {

void NetworkManager::OpenMaintenanceNotice(const std::string& message) { DebugX::LogWarning(message); }

}  // namespace orbit
