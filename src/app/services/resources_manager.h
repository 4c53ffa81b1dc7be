// The content server's address, and the addresses of players' pictures.
#pragma once

#include <string>

#include "foundation/singleton.h"
#include "network/user_entities.h"

namespace orbit {

class ResourcesManager : public Singleton<ResourcesManager> {
 public:
  const std::string& Url() const { return m_Url; }
  void SetUrl(std::string url) { m_Url = std::move(url); }

  // Empty for a reference that leads nowhere: one player's record must not break a list.
  std::string GetProfile(const IProfile& profile) const { return GetProfile(profile.ProfileType, profile.ProfilePath); }
  std::string GetProfile(ProfileType type, std::string_view value) const;

 private:
  std::string m_Url;
};

}  // namespace orbit
