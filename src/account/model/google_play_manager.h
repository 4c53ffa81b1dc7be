// The game's side of the Google games service.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "foundation/singleton.h"

namespace orbit {

class GooglePlayManager : public Singleton<GooglePlayManager> {
 public:
  // Yields the player's ID token, or the empty text when signing in fails.
  Task<std::string> SignIn();
  bool IsAuthenticated() const;
  std::string Email() const;
  Task<> ShowAchievements();

 protected:
  void OnAwake() override;
};

}  // namespace orbit
