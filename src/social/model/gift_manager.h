// The gift box's state: the spins that wait to be collected, and the server's counts in both directions.
#pragma once

#include "foundation/singleton.h"
#include "slot/model/user_model.h"

namespace orbit {

enum class GiftType { COLLECT_SPINS, SEND_SPINS, CARDS };

// Gifts raise no badge in the menus.
class GiftManager : public Singleton<GiftManager> {
 public:
  int BadgeCount() const { return 0; }
  int GetBadgeCount(GiftType) const { return 0; }
};

class SpinReceivedManager : public Singleton<SpinReceivedManager> {
 public:
  static constexpr int LimitCount = 100;

  // The senders of the waiting spins. Find gives null when out of range.
  int Count() const { return static_cast<int>(m_Items.size()); }
  std::shared_ptr<UserModel> Find(int index) const;
  void Set(const std::vector<UserEntity>& list) { m_Items = MakeUserList(list); }

  int ReceivedCount() const { return m_ReceivedCount; }
  bool IsLimit() const { return m_ReceivedCount >= LimitCount; }
  void Set(int count) { m_ReceivedCount = count; }

 private:
  UserList m_Items;
  int m_ReceivedCount = 0;
};

class SpinSendManager : public Singleton<SpinSendManager> {
 public:
  static constexpr int LimitCount = 100;

  int SentCount() const { return m_SentCount; }
  bool IsLimit() const { return m_SentCount >= LimitCount; }
  void Set(int count) { m_SentCount = count; }

 private:
  int m_SentCount = 0;
};

}  // namespace orbit
