#include "ui/windows/while_busy.h"

#include "network/network_exception.h"
#include "ui/windows/system_popup.h"

namespace orbit {

Task<bool> TellPlayer(std::exception_ptr failure) {
  LoadingIndicator::Hide();
  // Only a server that was not heard is a matter of the player's network. One that refused, or whose answer cannot be
  // used, would send the player to check a network that works.
  bool wasHeard = true;
  try {
    std::rethrow_exception(failure);
  } catch (const MaintenanceException&) {
    throw Cancelled();
  } catch (const HttpError& unheard) {
    wasHeard = false;
    Log::Error(unheard.what());
  } catch (const std::exception& cause) {
    Log::Error(cause.what());
  }
  if (!wasHeard) co_return co_await SystemPopup::OpenConnectionLostPopup();
  co_await SystemPopup::OpenRefusedPopup();
  co_return false;
}

template Task<bool> OrTellPlayer(Task<>);
template Task<> UnderOverlay(Task<>, bool);

}  // namespace orbit
