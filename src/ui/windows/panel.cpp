/*
 * Closes a panel once, running its callback and release hook before it leaves the stack.
 */
#include "ui/windows/panel.h"

namespace orbit {

void PanelBase::Close() {
  if (!BeginClose()) return;
  Log::Guarded([this] { RunCloseCallback(); });
  Log::Guarded([this] { OnRelease(); });
  LeaveStack();
  AssetAddressManager::ReleaseInstance(GetNode());
}

}  // namespace orbit
