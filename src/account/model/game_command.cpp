/*
 * Fetches what the application needs to know about its servers, and keeps language and clock in
 * step with them. The addresses and the time must be in the reply, or the caller gets an
 * exception, while a failed language request is logged.
 */
#include "account/model/game_command.h"

#include "app/services/app_manager.h"
#include "app/services/asset_address_manager.h"
#include "app/services/game_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/resources_manager.h"
#include "app/services/time_manager.h"
#include "data/asset_data_manager.h"
#include "foundation/convert_extensions.h"
#include "foundation/debug_x.h"
#include "network/network_manager.h"

namespace orbit::GameCommand {

Task<> GetServerInfo(ServerSettings server) {
  NetworkManager& network = NetworkManager::Instance();
  const Json result =
      co_await network.Request(server.Host(), 1000, {{"appver", AppManager::Version()}, {"mode", server.ServerName()}});

  // Turns a decoding error into a JsonError, so that a damaged address counts as a bad reply like
  // a missing one.
  const auto address = [&](std::string_view key) {
    try {
      return Base64Decode(Require<std::string>(result, key));
    } catch (const std::invalid_argument&) {
      throw JsonError(fmt::format("\"{}\" is not valid Base64", key));
    }
  };
  // Every address is decoded before the first setter below runs, so a bad one leaves the old
  // settings whole.
  const std::string game = address("game");
  const std::string cdn = address("cdn");
  const ServiceInfo info{.FaqUrl = address("faq"),
                         .ServiceUrl = address("service"),
                         .PrivacyUrl = address("privacy"),
                         .FacebookPage = address("like"),
                         .Support = ToObject<std::string>(result, "cs"),
                         .IsAppUpdated = ToObject<int>(result, "updstat") != 0};

  network.SetServerType(server.ServerType());
  network.SetUrl(game);
  ResourcesManager::Instance().SetUrl(cdn);
  AssetDataManager::Load(cdn, server.ServerName());
  AssetAddressManager::Init(cdn);
  GameManager::Instance().SetServiceInfo(info);
}

Task<> ChangeLanguage(std::string languageCode) {
  try {
    co_await NetworkManager::Instance().Request(1112, {{"lang", languageCode}});
  } catch (const TransportException& failure) {
    DebugX::LogError(failure.what());
  } catch (const NetworkException& failure) {
    DebugX::LogError(failure.what());
  }
  // Runs after either handled failure as well. UserSignIn sends the language set here.
  LocaleManager::SetLanguage(languageCode);
}

Task<int64_t> GetServerTime() {
  const Json result = co_await NetworkManager::Instance().Request(9005);
  const DateTime serverTime = ToDateTime(Require<int64_t>(result, "time"));
  // The device's clock is read after the reply: server 1000 and device 990 give 10, less the time
  // the reply travelled.
  co_return ToTimestamp(serverTime) - ToTimestamp(TimeManager::DeviceTime());
}

}  // namespace orbit::GameCommand
