#include "social/model/news_manager.h"

#include <algorithm>

#include "account/model/cloud_messaging_manager.h"
#include "app/services/cache_manager.h"
#include "foundation/collections.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

constexpr const char* kSeenKey = "News";

// Other players' names are in these records, so one that cannot be read is to be expected.
std::shared_ptr<NewsModel> ReadItem(const Json& record, std::initializer_list<const char*> neededKeys) {
  try {
    for (const char* key : neededKeys) Require<std::string>(record, key);
    return std::make_shared<NewsModel>(NewsEntity(record));
  } catch (const std::exception& failure) {
    Log::Write(Log::Level::Warning, fmt::format("A news item was skipped: {}", failure.what()));
    return nullptr;
  }
}

}  // namespace

void NewsManager::OnAwake() {
  FollowPlayer();
  CloudMessagingManager::Instance().OnMessage.Subscribe(*this, [this](const Json& data) { Receive(data); });
}

NewsManager::NewsList NewsManager::GetItems() const {
  NewsList items = m_Items;
  std::ranges::stable_sort(items, std::greater(), &NewsModel::SentTime);
  return items;
}

std::shared_ptr<NewsModel> NewsManager::Find(int index) const { return orbit::Find(m_Items, index); }

int NewsManager::BadgeCount() const {
  const auto isUnseen = [this](const auto& item) { return !m_Badges.contains(item->Id()); };
  return static_cast<int>(std::ranges::count_if(m_Items, isUnseen));
}

void NewsManager::CheckBadges() {
  m_Badges.clear();
  Json ids = Json::array();
  for (const auto& item : m_Items) {
    if (m_Badges.insert(item->Id()).second) ids.push_back(item->Id());
  }
  CacheManager::Instance().SetString(kSeenKey, ids.dump());
}

void NewsManager::Set(const std::vector<Json>& entities) {
  FollowPlayer();
  m_Items.clear();
  for (const Json& record : entities) {
    if (auto item = ReadItem(record, {"var"})) m_Items.push_back(std::move(item));
  }
}

void NewsManager::Receive(const Json& data) {
  const auto item = ReadItem(data, {"var", "thumbtyp", "thumb", "type", "time"});
  if (!item) return;
  m_Items.push_back(item);
  m_Queue.push(item);
  RequestBanner();
}

void NewsManager::SetConnected(bool isConnected) {
  m_IsConnected = isConnected;
  RequestBanner();
}

std::shared_ptr<NewsModel> NewsManager::TakeBanner() {
  if (m_Queue.empty()) return nullptr;
  auto item = std::move(m_Queue.front());
  m_Queue.pop();
  return item;
}

void NewsManager::RequestBanner() {
  if (m_IsConnected && !m_Queue.empty()) m_Command.Emit();
}

// Every sign-in fetches the feed, so a switch of account is noticed there.
void NewsManager::FollowPlayer() {
  const int userId = UserManager::Instance().UserId();
  if (std::exchange(m_UserId, userId) == userId) return;

  m_Queue = {};
  m_Badges.clear();
  const Json stored = ReadJson(CacheManager::Instance().GetString(kSeenKey, ""), std::nothrow);
  if (!stored.is_array()) return;
  for (const Json& id : stored) {
    if (id.is_string()) m_Badges.insert(id.get<std::string>());
  }
}

}  // namespace orbit
