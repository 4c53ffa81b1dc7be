/*
 * Answers for the device's stored choices, opens support and information pages, and maps features
 * to unlock levels. The choices go straight to Prefs and are read from there on each call, with no
 * copy in the object. Page and support texts come from the service info and are turned into a
 * proper address before the system opens them.
 */
#include "app/services/game_manager.h"

#include <map>

#include "app/services/settings.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/address.h"
#include "engine/io/prefs.h"
#include "engine/io/system.h"
#include "foundation/collections.h"

namespace orbit {
namespace {

constexpr char kPlatformType[] = "PlatformType";
constexpr char kGuestId[] = "GuestId";
constexpr char kPolicy[] = "Policy";
constexpr char kNotification[] = "setting_notification";

struct Content {
  int Level = 0;
  std::string_view Key;
};

// The keys name flags that record which features have been announced, so a changed key loses track
// of earlier announcements. Types without a row here, such as AUTO_SPIN, have neither a level nor
// a key of their own.
const std::map<ContentUnlockType, Content> kContents = {
    {ContentUnlockType::BET_MULTIPLIER, {2, "Content_Bet_Multiplier"}},
    {ContentUnlockType::CARD_COLLECTION, {3, "Content_Card_Collection"}},
    {ContentUnlockType::DAILY_BONUS, {4, "Content_Daily_Bonus"}},
    {ContentUnlockType::MINION, {4, "Content_Minion"}},
    {ContentUnlockType::SPECIAL_PLANET, {5, "Content_Special_Planet"}},
};

}  // namespace

const std::string& GameManager::MarketUrl() const { return Settings::Current().StorePage; }

namespace {

// Text from the server, quoted in plain ASCII, so that nothing in it can pass for another line of the log: not a line
// break, nor one that a terminal reads in UTF-8, such as U+0085 or U+2028.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', true, Json::error_handler_t::replace); }

}  // namespace

void GameManager::ContactSupport() const {
  if (const std::optional<std::string> url = MailTo(Support())) return System::OpenUrl(*url);
  Log::Error(fmt::format("The support address {} is no mail address", Quoted(Support())));
}

void GameManager::OpenPage(const std::string& page) const {
  // Only an address that PageAddress accepts reaches the system; another text is quoted in the log
  // and nothing opens.
  if (const std::optional<std::string> url = PageAddress(page)) return System::OpenUrl(*url);
  Log::Error(fmt::format("The page {} is neither a web page nor a mail address", Quoted(page)));
}

PlatformType GameManager::PlatformType() const {
  // The enum's number is what the device stores, so reordering PlatformType would change the
  // meaning of choices already saved. A device without a stored choice counts as GUEST.
  return static_cast<orbit::PlatformType>(Prefs::GetInt(kPlatformType, static_cast<int>(PlatformType::GUEST)));
}

void GameManager::SetPlatformType(orbit::PlatformType type) {
  Prefs::SetInt(kPlatformType, static_cast<int>(type));
  Prefs::Save();
}

std::string GameManager::GuestId() const { return Prefs::GetString(kGuestId); }

void GameManager::SetGuestId(const std::string& id) {
  // An empty id removes the entry instead of storing an empty text, and the save below covers both
  // cases.
  id.empty() ? Prefs::DeleteKey(kGuestId) : Prefs::SetString(kGuestId, id);
  Prefs::Save();
}

bool GameManager::IsPolicy() const { return Prefs::GetInt(kPolicy, 0) == 1; }

void GameManager::SetPolicy(bool isAccepted) { Prefs::SetInt(kPolicy, isAccepted); }

// Without a stored value notifications are on, whereas the policy above counts as not accepted.
bool GameManager::IsNotification() const { return Prefs::GetInt(kNotification, 1) == 1; }

void GameManager::SetNotification(bool isOn) { Prefs::SetInt(kNotification, isOn); }

int GameManager::GetContent(ContentUnlockType type) { return Find(kContents, type).Level; }

std::string GameManager::ContentKey(ContentUnlockType type) { return std::string(Find(kContents, type).Key); }

}  // namespace orbit
