// The news feed, which of it the player has seen, and the pushed items that wait for their banner.
#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "social/model/news_model.h"

namespace orbit {

class NewsManager : public Singleton<NewsManager> {
 public:
  using NewsList = std::vector<std::shared_ptr<NewsModel>>;

  // Newest first.
  NewsList GetItems() const { return m_Newest; }
  // By place in the feed; null when out of range.
  std::shared_ptr<NewsModel> Find(int index) const;

  // The items not seen yet. It is read every frame, and a feed may be long, so it is kept rather than counted.
  int BadgeCount() const { return m_Unseen; }
  // Marks the whole feed seen.
  void CheckBadges();

  // Replaces the feed with these records, skipping those that cannot be read.
  void Set(const std::vector<Json>& entities);
  // Adds the item of a push message and queues its banner; a message that cannot be read is dropped.
  void Receive(const Json& data);

  // Ties the gate to the window stack and OnBannerDue to the banner; the game scene calls it, and calling it again
  // does no harm. Defined in social/view/news_notification.cpp.
  void ConnectBanners();
  // The banners' gate, open while no window is. It starts closed.
  void SetConnected(bool isConnected);
  // Fires when the gate is open and an item waits. Unless a banner is up, the listener takes one with TakeBanner.
  const Signal<>& OnBannerDue() const { return m_Command; }
  // The oldest waiting item, or null.
  std::shared_ptr<NewsModel> TakeBanner();
  // Fires OnBannerDue if it is due; a banner calls this when it has gone.
  void RequestBanner();

 protected:
  void OnAwake() override;

 private:
  // Of an id of the feed: the how-manyth it was to arrive, and whether it had been seen by then.
  struct IdMark {
    int Order = 0;
    bool WasSeen = false;
  };

  using IdMarks = std::unordered_map<std::string, IdMark>;

  // `seenBelow`: how many ids had arrived when the feed was last marked seen.
  static bool IsSeen(const IdMark& mark, int seenBelow) { return mark.WasSeen || mark.Order < seenBelow; }

  void FollowPlayer();
  // `hadSeen` tells whether the player has seen an id that is new to the feed, which m_Badges then no longer holds.
  void Add(std::shared_ptr<NewsModel> item, const std::function<bool(const std::string&)>& hadSeen);

  int m_UserId = -1;
  NewsList m_Items;
  NewsList m_Newest;
  // Each id of the feed once, and the same in the order of the feed as stored once seen, without the brackets.
  IdMarks m_Ids;
  std::string m_IdsText;
  int m_SeenBelow = 0;
  // The ids that the player has seen are these, which are not in the feed, and those of the feed that IsSeen.
  std::unordered_set<std::string> m_Badges;
  int m_Unseen = 0;
  std::queue<std::shared_ptr<NewsModel>> m_Queue;
  bool m_IsConnected = false;
  Signal<> m_Command;
};

}  // namespace orbit
