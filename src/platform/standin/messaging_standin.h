// Collects the push messages that the sandbox holds for this device and, like a real service, delivers them on
// another thread.
#pragma once

#include "platform/messaging_service.h"
#include "platform/standin/standin.h"

namespace orbit {

class MessagingStandin : public MessagingService, public Standin {
 public:
  using Standin::Standin;

  void SetListener(MessagingListener listener) override;
  Task<DependencyStatus> CheckDependencies() override;
  Task<std::string> GetToken() override;
  void SetAnalyticsUserId(const std::string& userId) override { AnalyticsUserId = userId; }

  // Replaces the device's token, as the service may at any time.
  void IssueToken(std::string token);
  void Deliver(Json data) const;

  // Makes the dependency check hang.
  bool IsSilent = false;
  std::string AnalyticsUserId;

 private:
  Task<> Collect();

  MessagingListener m_Listener;
  Scope m_Polling{Forever()};
  std::string m_Token;
  bool m_IsCollecting = false;
  bool m_HostHasMessages = true;  // Until it answers with anything but a list.
};

}  // namespace orbit
