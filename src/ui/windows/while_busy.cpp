#include "ui/windows/while_busy.h"

#include "network/network_exception.h"
#include "ui/windows/system_popup.h"

namespace orbit {

Task<bool> TellPlayer(std::exception_ptr failure) {
  LoadingIndicator::Hide();
  try {
    std::rethrow_exception(failure);
  } catch (const MaintenanceException&) {
    throw Cancelled();
  } catch (const std::exception& cause) {
    Log::Error(cause.what());
  }
  co_return co_await SystemPopup::OpenConnectionLostPopup();
}

template Task<bool> OrTellPlayer(Task<>);
template Task<> UnderOverlay(Task<>, bool);

}  // namespace orbit
