/*
 * Turns the player's steps and purchases into events for the attribution service. The step methods
 * look up a token by the enum value's name in the settings' tables, LoginLog gets one from the
 * platform type, and the rest are handed theirs. The events leave through TrackLog or
 * TrackLogRevenue, and both build them with DefaultEvent, so that all carry the same parameters.
 */
#include "shop/model/attribution_manager.h"

#include <algorithm>

#include "app/services/settings.h"
#include "engine/io/system.h"
#include "foundation/debug_x.h"
#include "network/network_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {
namespace {

// A step whose token is empty is deliberately not reported; one that the settings do not list is a mistake.
std::string StepToken(const TextMap& tokens, std::string_view kind, const std::string& step) {
  // The table is searched in order and the step must match exactly; of two entries for one step,
  // the first wins.
  const auto found = std::ranges::find(tokens, step, &TextMap::value_type::first);
  if (found != tokens.end()) return found->second;
  DebugX::LogError("Not Find {} : {}", kind, step);
  return "";
}

}  // namespace

void AttributionManager::Initialize() {
  const AttributionSettings& settings = Settings::Current().Attribution;
  Platform::Attribution().Start({.AppToken = settings.AppToken,
                                 .AppSecret = settings.AppSecret,
                                 .IsProduction = true,
                                 .IsLogSuppressed = true,
                                 .SendsInBackground = true});
}

void AttributionManager::Start() {
  Initialize();
  // Subscribed after Initialize, so that the service has been started before it hears of a pause.
  System::Paused().Changed().Subscribe(*this, [](bool isPaused) { Platform::Attribution().SetPaused(isPaused); });
}

void AttributionManager::EnterLog(eEnterLogType type) {
  // The enum value's name is the key, so renaming a value in the header needs the same change in
  // the settings.
  const std::string token = StepToken(Settings::Current().Attribution.EnterLogTable, "EnterLog", EnumName(type));
  if (!token.empty()) TrackLog(token);
}

void AttributionManager::TutorialLog(eTutorialType type) {
  const std::string token = StepToken(Settings::Current().Attribution.TutorialLogTable, "TutorialLog", EnumName(type));
  if (!token.empty()) TrackLog(token);
}

void AttributionManager::LoginLog(PlatformType platform) {
  const std::string token = PlatformTypeExtensions::ToAttributionToken(platform);
  // Unlike a step's, an empty token counts as an error here: it is logged and nothing is sent.
  if (token.empty()) return DebugX::LogError("LoginLog Token Empty : {}", EnumName(platform));
  TrackLog(token);
}

void AttributionManager::PlanetCompleatLog(const std::string& token) {
  if (token.empty()) return DebugX::LogError("PlanetCompleatLog Token Empty : ");
  TrackLog(token);
}

void AttributionManager::BuyInApp(const std::string& token, double amount, const std::string& currency) {
  // Returns instead of throwing: ProductManager reports to the offer wall right after this call,
  // and an exception would skip that.
  if (token.empty()) return DebugX::LogError("BuyInApp Token Empty : ");
  TrackLogRevenue(token, amount, currency);
}

void AttributionManager::TrackLog(const std::string& token) { Platform::Attribution().Track(DefaultEvent(token)); }

void AttributionManager::TrackLogRevenue(const std::string& token, double amount, const std::string& currency) {
  AttributionEvent event = DefaultEvent(token);
  event.Revenue = Revenue{amount, currency};
  Platform::Attribution().Track(event);
}

AttributionEvent AttributionManager::DefaultEvent(const std::string& token) {
  AttributionEvent event{.Token = token};
  auto& parameters = event.CallbackParameters;
  // A user id of 0 counts as none, and the parameter is then left out rather than sent as "0".
  if (const int userId = UserManager::Instance().UserId()) parameters.emplace_back("user_id", std::to_string(userId));
  parameters.emplace_back("builddeploy", EnumName(NetworkManager::Instance().ServerType()));
  parameters.emplace_back("version", Platform::Attribution().Version());
  return event;
}

}  // namespace orbit
