#include "platform/standin/messaging_standin.h"

#include <fmt/format.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"

namespace orbit {
namespace {

constexpr char kPushToken[] = "Sandbox_PushToken";
constexpr double kPollSeconds = 5;

// Waiting for the thread fixes the frame in which its call lands, so that a run replays exactly.
void OnAnotherThread(const std::function<void()>& function) { std::thread(function).join(); }

}  // namespace

void MessagingStandin::SetListener(MessagingListener listener) {
  m_Listener = std::move(listener);
  Every(m_Polling.Renew(), kPollSeconds, [this] { Collect(); });
}

Task<DependencyStatus> MessagingStandin::CheckDependencies() {
  do {
    co_await NextFrame();
  } while (IsSilent);
  co_return IsFailing ? DependencyStatus::Missing : DependencyStatus::Available;
}

Task<std::string> MessagingStandin::GetToken() {
  co_await RoundTrip();
  m_Token = Prefs::GetString(kPushToken);
  if (m_Token.empty()) IssueToken(UniqueText());
  co_return m_Token;
}

void MessagingStandin::IssueToken(std::string token) {
  m_Token = std::move(token);
  Prefs::SetString(kPushToken, m_Token);
  Prefs::Save();
  if (m_Listener.OnToken) OnAnotherThread([this] { m_Listener.OnToken(m_Token); });
}

void MessagingStandin::Deliver(Json data) const {
  if (m_Listener.OnMessage) OnAnotherThread([&] { m_Listener.OnMessage({"sandbox", std::move(data)}); });
}

Task<> MessagingStandin::Collect() {
  const std::string url = SandboxUrl("/push?token=" + m_Token);
  if (IsFailing || m_IsCollecting || !m_HostHasMessages || m_Token.empty() || url.empty()) co_return;
  m_IsCollecting = true;
  const HttpResponse response =
      co_await Http::Send({.Url = url, .Timeout = kPollSeconds, .MaxBytes = kLargestReply, .Kind = HttpKind::Command});
  m_IsCollecting = false;

  // A host that was not heard, that is busy for a moment, or whose good answer broke off on the way may answer at the
  // next round, as a real service waits for the network to return. One too large to read would come back the same.
  const bool didBreakOff = response.Status / 100 == 2 && !response.Succeeded() && !response.IsTooLarge;
  if (response.Status == 0 || response.IsBusy() || didBreakOff) co_return;
  const Json messages = ReadJson(response.Body, std::nothrow);
  if (response.Succeeded() && messages.is_array()) {
    for (const Json& data : messages) Deliver(data);
    co_return;
  }
  // Any other answer comes from a server that is no sandbox, and would come back the same every few seconds.
  const std::string answer = response.Succeeded() ? "no list of messages" : response.Error;
  Log::Write(Log::Level::Warning,
             fmt::format("The entry host answers {} for push messages: no more are asked for", answer));
  m_HostHasMessages = false;
  m_Polling.Renew();
}

}  // namespace orbit
