// Signs the player in with a platform, loads what the game screen needs, and links further platforms to the account.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "network/user_entities.h"

namespace orbit {

// Both operations show the busy overlay and tell the player of a failure themselves. Maintenance cancels them.
class AccountManager : public Singleton<AccountManager> {
 public:
  // After a success the overlay stays up for the change of scene. A refusal gives false at once, after the box of a
  // blocked account has opened. A connection lost shows its box: confirming that tries again, closing it gives false.
  // Any other failure is told, and gives false.
  Task<bool> SignIn(PlatformType type);
  // When a guest chooses to switch to the account that the platform already has, the title scene starts again and
  // the task is cancelled.
  Task<bool> Link(PlatformType type);

  bool IsLinked(PlatformType type) const;
  // Takes the linked platforms from the result of the game sign-in.
  void Set(const Json& state);

 private:
  static Task<> SignInFinish(PlatformType type, std::string credential);
  static Task<> SignInException();
  static Task<> TellBlocked();
  Task<bool> LinkFinish(PlatformType type, std::string credential);
  static Task<> LinkException(PlatformType type);
  // Shows a guest the other account and yields whether to switch to it. Defined beside the popup that asks.
  static Task<bool> AskToSwitch(PlatformLinkPacket other);

  std::vector<PlatformType> m_Platforms;
};

}  // namespace orbit
