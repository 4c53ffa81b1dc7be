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

std::shared_ptr<NewsModel> NewsManager::Find(int index) const { return orbit::Find(m_Items, index); }

// Every id of the feed counts as seen from now on, and no other.
void NewsManager::CheckBadges() {
  m_SeenBelow = static_cast<int>(m_Ids.size());
  m_Unseen = 0;
  m_Badges.clear();
  CacheManager::Instance().SetString(kSeenKey, fmt::format("[{}]", m_IdsText));
}

void NewsManager::Set(const std::vector<Json>& entities) {
  FollowPlayer();
  const IdMarks previous = std::exchange(m_Ids, {});
  const int previousSeenBelow = std::exchange(m_SeenBelow, 0);
  const auto hadSeen = [&](const std::string& id) {
    const auto mark = previous.find(id);
    return mark != previous.end() ? IsSeen(mark->second, previousSeenBelow) : m_Badges.erase(id) > 0;
  };
  m_IdsText.clear();
  m_Unseen = 0;
  m_Items.clear();
  m_Items.reserve(entities.size());
  m_Ids.reserve(entities.size());
  for (const Json& record : entities) {
    if (auto item = ReadItem(record, {"var"})) Add(std::move(item), hadSeen);
  }
  // What was seen of the feed that goes stays seen until the popup opens again.
  for (const auto& [id, mark] : previous) {
    if (IsSeen(mark, previousSeenBelow) && !m_Ids.contains(id)) m_Badges.insert(id);
  }
  m_Newest = m_Items;
  std::ranges::stable_sort(m_Newest, std::greater(), &NewsModel::SentTime);
}

void NewsManager::Receive(const Json& data) {
  const auto item = ReadItem(data, {"var", "thumbtyp", "thumb", "type", "time"});
  if (!item) return;
  Add(item, [this](const std::string& id) { return m_Badges.erase(id) > 0; });
  // After those of its time, as a stable sort would leave it.
  m_Newest.insert(std::ranges::upper_bound(m_Newest, item->SentTime(), std::greater(), &NewsModel::SentTime), item);
  m_Queue.push(item);
  RequestBanner();
}

void NewsManager::Add(std::shared_ptr<NewsModel> item, const std::function<bool(const std::string&)>& hadSeen) {
  const auto [mark, isNewId] = m_Ids.try_emplace(item->Id(), IdMark{.Order = static_cast<int>(m_Ids.size())});
  if (isNewId) {
    mark->second.WasSeen = hadSeen(item->Id());
    if (!m_IdsText.empty()) m_IdsText += ',';
    AppendQuoted(m_IdsText, item->Id());
  }
  if (!IsSeen(mark->second, m_SeenBelow)) ++m_Unseen;
  m_Items.push_back(std::move(item));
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
  m_Ids.clear();
  m_Badges.clear();
  const Json stored = ReadJson(CacheManager::Instance().GetString(kSeenKey, ""), std::nothrow);
  if (!stored.is_array()) return;
  for (const Json& id : stored) {
    if (id.is_string()) m_Badges.insert(id.get<std::string>());
  }
}

}  // namespace orbit
