/*
 * Obtains the push token at start-up and keeps it current, and passes incoming messages on to the
 * listeners of OnMessage. The service's callbacks are posted rather than run on the spot, so the
 * token changes on the main thread.
 */
#include "account/model/cloud_messaging_manager.h"

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "foundation/debug_x.h"

namespace orbit {
namespace {

constexpr double kPatienceSeconds = 5;

}  // namespace

Task<> CloudMessagingManager::Initialize() {
  // Listening comes first, so that a token issued during the checks is not missed.
  Platform::Messaging().SetListener(
      {.OnToken = [this](std::string token) { Post([this, token] { OnTokenReceived(token); }); },
       .OnMessage = [this](PushMessage message) { Post([this, message] { OnMessageReceived(message); }); }});

  // Resolved by the timer and by GetPushToken, whichever comes first. The later call finds it
  // ended.
  const Promise<> completed;
  After(*this, kPatienceSeconds, [completed] {
    if (!completed.GetTask().IsEnded()) DebugX::LogError("The messaging service does not answer");
    completed.Resolve();
  });
  // Not awaited, so a silent service cannot outlast the timer. A token that arrives after it is
  // still stored.
  GetPushToken(completed);
  return completed.GetTask();
}

void CloudMessagingManager::SetAnalyticsUserId(int userId) {
  Platform::Messaging().SetAnalyticsUserId(std::to_string(userId));
}

Task<> CloudMessagingManager::GetPushToken(Promise<> onCompleted) {
  try {
    const DependencyStatus status = co_await Platform::Messaging().CheckDependencies();
    if (status != DependencyStatus::Available) throw ServiceError("its dependencies are " + EnumName(status));
    m_PushToken = co_await Platform::Messaging().GetToken();
  } catch (const ServiceError& failure) {
    DebugX::LogError("The messaging service cannot start: {}", failure.what());
  }
  // Reached after a failure too, so that start-up goes on without a token.
  onCompleted.Resolve();
}

void CloudMessagingManager::OnTokenReceived(const std::string& token) {
  DebugX::Log("Received Registration Token");  // Not the token itself: it lets anyone push to this device.
  m_PushToken = token;
}

void CloudMessagingManager::OnMessageReceived(const PushMessage& message) {
  DebugX::Log("Received a new message from: {}", message.From);
  OnMessage.Emit(message.Data);
}

}  // namespace orbit
