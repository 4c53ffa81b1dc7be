// The one thing that the server client shows.
#include "engine/io/system.h"
#include "network/network_manager.h"
#include "ui/windows/loading_indicator.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

Task<> ShowNoticeAndQuit(std::string message) {
  co_await SystemPopup::Show({.Title = "SERVER MAINTENANCE", .Message = message, .Confirm = "OK", .CanClose = false},
                             "MaintenancePopup");
  System::Quit();
}

}  // namespace

void NetworkManager::OpenMaintenanceNotice(const std::string& message) {
  LoadingIndicator::Hide();
  // Requests that fail together share one notice. One that went with its scene no longer counts.
  static std::optional<Task<>> notice;
  if (!notice || notice->IsEnded()) notice = ShowNoticeAndQuit(message);
}

}  // namespace orbit
