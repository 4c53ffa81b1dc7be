#include "network/network_manager.h"

#include "engine/io/http.h"
#include "foundation/collections.h"
#include "foundation/debug_x.h"
#include "network/envelope.h"

namespace orbit {

Task<Json> NetworkManager::Request(int method, Json body, Handler mirror) {
  return Request(m_Url, method, std::move(body), std::move(mirror));
}

Task<Json> NetworkManager::Request(std::string url, int method, Json body, Handler mirror) {
  if (m_Prelude) {
    try {
      co_await m_Prelude(method);
    } catch (const std::exception& failure) {
      Log::Error(failure.what());
    }
  }
  const Protocol::Request envelope{GenerateKey(8), method, std::move(body), m_Session};
  const HttpResponse answer = co_await Http::Send({.Method = "POST",
                                                   .Url = std::move(url),
                                                   .Headers = {{"Content-Type", "application/json"}},
                                                   .Body = envelope.ToText(),
                                                   .Timeout = Timeout,
                                                   .MaxBytes = kLargestReply,
                                                   .Kind = HttpKind::Command});
  if (!answer.Succeeded()) throw TransportException(fmt::format("Command {} failed: {}", method, answer.Error));

  // The parser's own message would quote the text, which may hold a session key. A body that is no envelope at all
  // comes from whatever stands between us and the server, such as a gateway's error page.
  const Json reply = ReadJson(answer.Body, std::nothrow);
  if (!reply.is_object()) {
    throw TransportException(fmt::format("The reply to command {} is not a JSON object", method));
  }
  co_return Complete(reply, mirror);
}

void NetworkManager::AddEvent(const std::string& key, Handler handler) {
  m_EventMap[key].push_back(std::move(handler));
}

void NetworkManager::SetSession(const Json& token) { m_Session = Require<std::string>(token, "sess"); }

std::string NetworkManager::GenerateKey(int length) {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string key(length, ' ');
  for (char& c : key) c = Random(kAlphabet);
  return key;
}

Json NetworkManager::Complete(const Json& reply, const Handler& mirror) {
  if (const auto maintenance = ToObject<std::optional<Json>>(reply, "mainte")) {
    const auto message = ToObject<std::string>(*maintenance, "msg");
    OpenMaintenanceNotice(message);
    throw MaintenanceException(message);
  }

  Protocol::Response response(reply);
  Invoke(response.Extra);
  if (response.IsError()) {
    // The refusal is what the caller must hear of, whatever became of the state that came with it.
    if (mirror && !response.Result.is_null()) Log::Guarded([&] { mirror(response.Result); });
    throw NetworkException(response.ErrorCode());
  }
  if (mirror) mirror(response.Result);
  return std::move(response.Result);
}

void NetworkManager::Invoke(const OrderedMap<Json>& extra) {
  for (const auto& [key, value] : extra) {
    for (const Handler& handler : Find(m_EventMap, key)) handler(value);
  }
}

}  // namespace orbit
