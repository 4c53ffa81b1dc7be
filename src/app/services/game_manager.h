// What the whole running game shares: the server's addresses, the device's stored choices and the unlock levels.
#pragma once

#include <string>

#include "app/services/server_settings.h"
#include "foundation/action_sequence.h"
#include "foundation/singleton.h"

namespace orbit {

// clang-format off
NAMED_ENUM(ContentUnlockType, AUTO_SPIN, BET_MULTIPLIER, CARD_COLLECTION, DAILY_BONUS, MINION, SPECIAL_PLANET,
           EXTRA_SHIELD, NEW_PLANET, MAX_SPIN)
// clang-format on

// What the entry endpoint tells the screens.
struct ServiceInfo {
  std::string FaqUrl;
  std::string ServiceUrl;
  std::string PrivacyUrl;
  std::string FacebookPage;
  std::string Support;  // A mail address.
  bool IsAppUpdated = false;
};

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr bool IsAppleReview() { return false; }

  const ServerSettings& Server() const { return m_Server; }
  void SetServer(const ServerSettings& server) { m_Server = server; }

  void SetServiceInfo(ServiceInfo info) { m_Info = std::move(info); }
  const std::string& FaqUrl() const { return m_Info.FaqUrl; }
  const std::string& ServiceUrl() const { return m_Info.ServiceUrl; }
  const std::string& PrivacyUrl() const { return m_Info.PrivacyUrl; }
  const std::string& FacebookPage() const { return m_Info.FacebookPage; }
  const std::string& Support() const { return m_Info.Support; }
  // Whether a newer version of the application is out.
  bool IsAppUpdated() const { return m_Info.IsAppUpdated; }
  const std::string& MarketUrl() const;
  // Opens the player's mail program on a message to support.
  void ContactSupport() const;
  // Opens one of the pages above: a web page in the browser, a mail address as support's is; anything else is logged.
  void OpenPage(const std::string& page) const;

  // Stored on the device. The platform and the guest id are saved at once, the switches with the next save.
  orbit::PlatformType PlatformType() const;
  void SetPlatformType(orbit::PlatformType type);
  std::string GuestId() const;
  void SetGuestId(const std::string& id);
  bool IsPolicy() const;
  void SetPolicy(bool isAccepted);
  bool IsNotification() const;
  void SetNotification(bool isOn);

  // The level from which a feature is available.
  static int GetContent(ContentUnlockType type);

  // Announces, one after another, the features that the player's level has newly unlocked. These three are defined
  // beside the popup that they open.
  void StartUnlockContent(Callback<> onCompleted);
  void ShowMinion();

 private:
  void ShowContent(ContentUnlockType type);
  // The per-user flag that says a feature has been announced.
  static std::string ContentKey(ContentUnlockType type);

  ServerSettings m_Server;
  ServiceInfo m_Info;
  ActionSequence m_Sequence;
};

}  // namespace orbit
