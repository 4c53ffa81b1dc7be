// The one client of the game server: it posts commands, holds the session and hands out what the server pushes.
#pragma once

#include <functional>
#include <map>

#include "data/enums.h"
#include "engine/core/task.h"
#include "foundation/json_extensions.h"
#include "foundation/singleton.h"
#include "network/network_exception.h"

namespace orbit {

class NetworkManager : public Singleton<NetworkManager> {
 public:
  using Handler = std::function<void(const Json&)>;

  static constexpr int Timeout = 15;

  // Yields the reply's "result". Throws TransportException when no envelope came back, MaintenanceException,
  // NetworkException for an error reply, or whatever makes a reply unreadable.
  //
  // `mirror` is where a command hands the result to the managers. It runs after the handlers of pushed values, and
  // also for an error reply that carries a result, so that the client's state follows the server's either way.
  Task<Json> Request(int method, Json body = nullptr, Handler mirror = {});
  Task<Json> Request(std::string url, int method, Json body = nullptr, Handler mirror = {});

  // Listens, for the rest of the run, to one key of the replies' "extra" object.
  void AddEvent(const std::string& key, Handler handler);

  // Work that must reach the server ahead of the next command, such as a payment whose reply was lost. It is awaited
  // before each command is sent and given the command's number, so that it can let its own commands through. What
  // it throws is logged and holds nothing back.
  using Prelude = std::function<Task<>(int method)>;
  void SetPrelude(Prelude prelude) { m_Prelude = std::move(prelude); }

  orbit::ServerType ServerType() const { return m_ServerType; }
  void SetServerType(orbit::ServerType type) { m_ServerType = type; }
  const std::string& Url() const { return m_Url; }
  void SetUrl(std::string url) { m_Url = std::move(url); }
  const std::optional<std::string>& Session() const { return m_Session; }
  // Takes the session from the result of the game sign-in.
  void SetSession(const Json& token);

 private:
  static std::string GenerateKey(int length);
  // Defined beside the message box. Closing the notice quits the game.
  static void OpenMaintenanceNotice(const std::string& message);
  Json Complete(const Json& reply, const Handler& mirror);
  void Invoke(const OrderedMap<Json>& extra);

  std::map<std::string, std::vector<Handler>> m_EventMap;
  Prelude m_Prelude;
  orbit::ServerType m_ServerType = ServerType::DEV;
  std::string m_Url;
  std::optional<std::string> m_Session;
};

}  // namespace orbit
